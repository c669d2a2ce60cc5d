// The 32 easing curves: their end points (the exponential ones stop just short), the values
// that show their shapes, their derivatives against finite differences, and the lookups.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/presentation/easing.h"
#include "platform/scene/enum_names.h"

namespace {

using Pellmont::Animation::Easing;
using Ease = Easing::Ease;

// A start other than 0 and a change other than 1 expose curves that forget to add the start or to
// scale by the change.
constexpr float Start = 2.0f;
constexpr float End = 12.0f;
constexpr float Change = End - Start;
// The allowed error grows with the change, which here makes it 1e-4.
constexpr float Tolerance = 1e-5f * Change;

// The ends are stored as fractions of the change, so a row does not depend on the start and end
// values used in the check.
struct EndPoints {
    Ease ease;
    Easing::Function curve;
    float at0;  // f(0) as a fraction of the change
    float at1;  // f(1)
};

// 2^-10 and 2^-11: the exponential curves have no special case at their ends. The in-out one
// misses both ends too, by half as much, exactly as its formula gives.
constexpr float Expo = 0.0009765625f;
// Each half of the in-out curve covers half of the change, which halves the gap as well.
constexpr float HalfExpo = 0.00048828125f;

// The rows must stay in the order of the enumeration's numbers, because the test compares each
// row's index with its value. A curve inserted in the wrong place fails there.
const EndPoints kEndPoints[] = {
    {Ease::EaseInQuad, Easing::EaseInQuad, 0, 1},
    {Ease::EaseOutQuad, Easing::EaseOutQuad, 0, 1},
    {Ease::EaseInOutQuad, Easing::EaseInOutQuad, 0, 1},
    {Ease::EaseInCubic, Easing::EaseInCubic, 0, 1},
    {Ease::EaseOutCubic, Easing::EaseOutCubic, 0, 1},
    {Ease::EaseInOutCubic, Easing::EaseInOutCubic, 0, 1},
    {Ease::EaseInQuart, Easing::EaseInQuart, 0, 1},
    {Ease::EaseOutQuart, Easing::EaseOutQuart, 0, 1},
    {Ease::EaseInOutQuart, Easing::EaseInOutQuart, 0, 1},
    {Ease::EaseInQuint, Easing::EaseInQuint, 0, 1},
    {Ease::EaseOutQuint, Easing::EaseOutQuint, 0, 1},
    {Ease::EaseInOutQuint, Easing::EaseInOutQuint, 0, 1},
    {Ease::EaseInSine, Easing::EaseInSine, 0, 1},
    {Ease::EaseOutSine, Easing::EaseOutSine, 0, 1},
    {Ease::EaseInOutSine, Easing::EaseInOutSine, 0, 1},
    {Ease::EaseInExpo, Easing::EaseInExpo, Expo, 1},
    {Ease::EaseOutExpo, Easing::EaseOutExpo, 0, 1 - Expo},
    {Ease::EaseInOutExpo, Easing::EaseInOutExpo, HalfExpo, 1 - HalfExpo},
    {Ease::EaseInCirc, Easing::EaseInCirc, 0, 1},
    {Ease::EaseOutCirc, Easing::EaseOutCirc, 0, 1},
    {Ease::EaseInOutCirc, Easing::EaseInOutCirc, 0, 1},
    {Ease::Linear, Easing::Linear, 0, 1},
    {Ease::Spring, Easing::Spring, 0, 1},
    {Ease::EaseInBounce, Easing::EaseInBounce, 0, 1},
    {Ease::EaseOutBounce, Easing::EaseOutBounce, 0, 1},
    {Ease::EaseInOutBounce, Easing::EaseInOutBounce, 0, 1},
    {Ease::EaseInBack, Easing::EaseInBack, 0, 1},
    {Ease::EaseOutBack, Easing::EaseOutBack, 0, 1},
    {Ease::EaseInOutBack, Easing::EaseInOutBack, 0, 1},
    {Ease::EaseInElastic, Easing::EaseInElastic, 0, 1},
    {Ease::EaseOutElastic, Easing::EaseOutElastic, 0, 1},
    {Ease::EaseInOutElastic, Easing::EaseInOutElastic, 0, 1},
};

TEST(EasingTest, EveryCurveMeetsItsEndsExceptTheExponentialOnes) {
    // Stops the build when the table and the loop bound of 32 no longer agree, so no row can be
    // left out or read past the end.
    static_assert(std::size(kEndPoints) == 32);
    for (int i = 0; i < 32; ++i) {
        const EndPoints& row = kEndPoints[i];
        SCOPED_TRACE(Platform::EnumName(row.ease));
        EXPECT_EQ(static_cast<int>(row.ease), i) << "the rows follow the authored numbers";
        // Compares function pointers, so two curves swapped in the lookup are caught even if their
        // end values are the same.
        EXPECT_EQ(Easing::GetEasingFunction(row.ease), row.curve)
            << "the lookup returns the named curve";
        // For EaseInExpo, for example, 2 + 10 * 0.0009765625 = 2.009765625 is expected at the
        // start. The gap is about a hundred times the tolerance, so the rounded-off value 2 would
        // not pass.
        EXPECT_NEAR(row.curve(Start, End, 0.0f), Start + Change * row.at0, Tolerance);
        EXPECT_NEAR(row.curve(Start, End, 1.0f), Start + Change * row.at1, Tolerance);
    }
}

// Not only the in- and out- exponential curves miss their ends: the in-out one does as well,
// by 2^-11 of the change at each end, because its halves are the same unguarded exponentials.
TEST(EasingTest, InOutExponentialAlsoMissesBothEnds) {
    // Exact comparison works because 2^-11 and 1 - 2^-11 can both be held by a float without
    // rounding.
    EXPECT_EQ(Easing::EaseInOutExpo(0.0f, 1.0f, 0.0f), 0.00048828125f);
    EXPECT_EQ(Easing::EaseInOutExpo(0.0f, 1.0f, 1.0f), 1.0f - 0.00048828125f);
    // On the range from 2 to 12 the curve stops about 0.0049 short of the end.
    EXPECT_NE(Easing::EaseInOutExpo(Start, End, 1.0f), End);
}

TEST(EasingTest, ShapesInsideAndBeyondTheRange) {
    struct Case {
        Easing::Function curve;
        const char* name;
        float value;
        float expected;  // with start 0 and end 1
    };
    // The back curves leave the range from 0 to 1, and their values mirror each other: 1 -
    // 1.0876975 = -0.0876975. Linear and Spring clamp inputs beyond the range, while EaseInQuad
    // goes on with 1.5 * 1.5 = 2.25. The in-out curves pass through the middle at one half.
    const Case cases[] = {
        {Easing::EaseOutBounce, "EaseOutBounce", 0.5f, 0.765625f},
        {Easing::EaseOutBack, "EaseOutBack", 0.5f, 1.0876975f},
        {Easing::EaseInBack, "EaseInBack", 0.5f, -0.0876975f},
        {Easing::Linear, "Linear", 1.5f, 1.0f},
        {Easing::Linear, "Linear", -0.5f, 0.0f},
        {Easing::Spring, "Spring", 1.5f, 1.0f},
        {Easing::EaseInQuad, "EaseInQuad", 1.5f, 2.25f},
        {Easing::EaseInOutQuad, "EaseInOutQuad", 0.5f, 0.5f},
        {Easing::EaseInOutSine, "EaseInOutSine", 0.5f, 0.5f},
        {Easing::EaseInOutElastic, "EaseInOutElastic", 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " at " << c.value);
        EXPECT_NEAR(c.curve(0.0f, 1.0f, c.value), c.expected, 1e-6f);
    }
    // The same overshoot on the other range: 2.25 * 10 + 2 = 24.5, well past the end of 12.
    EXPECT_NEAR(Easing::EaseInQuad(Start, End, 1.5f), 2.25f * Change + Start, Tolerance)
        << "unclamped";
}

TEST(EasingTest, DerivativesMatchFiniteDifferences) {
    // The points keep clear of 0, 0.5 and 1. Each difference then stays inside the range and does
    // not reach across the middle, where the two halves of an in-out curve meet and the slope can
    // jump.
    const float points[] = {0.1f, 0.3f, 0.45f, 0.6f, 0.8f, 0.93f};
    // A much smaller step would leave the difference of two nearly equal floats to rounding; a
    // larger one would blur the slope of the strongly bent curves.
    const float h = 1e-3f;
    for (int i = 0; i < 32; ++i) {
        const Ease ease = static_cast<Ease>(i);
        Easing::Function f = Easing::GetEasingFunction(ease);
        Easing::Function d = Easing::GetEasingFunctionDerivative(ease);
        // The pointer is called below, so a missing derivative has to end the test here.
        ASSERT_NE(d, nullptr);
        for (float t : points) {
            SCOPED_TRACE(testing::Message() << Platform::EnumName(ease) << " at " << t);
            // Central difference: for EaseInQuad at 0.3 it is (0.090601 - 0.089401) / 0.002 = 0.6,
            // which is the slope 2t.
            const float numeric = (f(0.0f, 1.0f, t + h) - f(0.0f, 1.0f, t - h)) / (2 * h);
            const float analytic = d(0.0f, 1.0f, t);
            // The tolerance is partly relative and partly fixed: a slope of 0 may be off by 0.02,
            // a slope of 9 by 0.2.
            EXPECT_NEAR(analytic, numeric, 0.02f * (std::fabs(analytic) + 1.0f));
            // The start drops out of a derivative, so moving from the range 0 to 1 to the range 2
            // to 12 only multiplies the slope by 10.
            EXPECT_NEAR(d(Start, End, t), Change * analytic,
                        1e-4f * Change * (std::fabs(analytic) + 1.0f))
                << "the slope scales with the change";
        }
    }
    // Outside the range the curve is constant, so its slope must be 0 and not the 1 it has inside.
    EXPECT_EQ(Easing::LinearD(0, 1, 1.5f), 0.0f) << "flat where the curve is clamped";
    EXPECT_EQ(Easing::SpringD(0, 1, -0.5f), 0.0f);
}

TEST(EasingTest, LookupsRefuseNumbersOutsideTheEnumeration) {
    // The first number past the end, one below the start and one far away. Each gives null from
    // both lookups, so callers with an unchecked number must test the result before calling it.
    for (int n : {32, -1, 1000}) {
        EXPECT_EQ(Easing::GetEasingFunction(static_cast<Ease>(n)), nullptr) << n;
        EXPECT_EQ(Easing::GetEasingFunctionDerivative(static_cast<Ease>(n)), nullptr) << n;
    }
    // Names convert both ways through the enumeration's own spelling, and 32 is not accepted as
    // defined although the cast itself compiles.
    EXPECT_EQ(Platform::EnumName(Ease::Spring), "Spring");
    EXPECT_EQ(Platform::ParseEnum<Ease>("EaseInOutElastic"), Ease::EaseInOutElastic);
    EXPECT_FALSE(Platform::IsDefined(static_cast<Ease>(32)));
}

}  // namespace
