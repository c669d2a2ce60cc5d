// Scoreboards: a label that follows a value, refreshed only on frames where the value differs
// from what is shown. The texts are rebuilt in place, so a board that changes every frame
// does not allocate.
#pragma once

#include <string>
#include <string_view>

#include "framework/presentation/number_text.h"
#include "framework/presentation/text_behaviour.h"

namespace Pellmont::UI {

namespace Interfaces {
template <class T>
class IScoreboard {
public:
    virtual ~IScoreboard() = default;
    virtual T Value() const = 0;
    virtual ITextComponent* Display() const = 0;
};
}  // namespace Interfaces

template <class T>
class Scoreboard : public TextBehaviour, public Interfaces::IScoreboard<T> {
public:
    using NumberFormat = UI::NumberFormat;

    /// Composite format; {0} receives the value text. Empty shows the value alone.
    std::string Format;

    static std::string_view GetToStringFormat(NumberFormat format) { return ToStringFormat(format); }

    Interfaces::ITextComponent* Display() const override { return TextBehaviour::Display(); }
    T DisplayedValue() const { return displayedValue; }
    const std::string& DisplayString() const { return displayString; }

protected:
    void SafeInitialize() override {
        TextBehaviour::SafeInitialize();
        UpdateScoreString();
        UpdateDisplay();
    }
    void OnFrame() override { Refresh(); }

    /// The every-frame refresh.
    virtual void Refresh() {
        if (this->Value() == displayedValue) return;
        UpdateDisplayValue();
        UpdateScoreString();
        UpdateDisplay();
    }
    virtual void UpdateDisplayValue() { displayedValue = this->Value(); }
    virtual void UpdateScoreString() {
        GetValueAsString(valueText);
        if (Format.empty()) {
            displayString.assign(valueText);
        } else {
            FormatOneArg(displayString, Format, valueText);
        }
    }
    /// Writes the text of the shown value into `out`.
    virtual void GetValueAsString(std::string& out) const { DefaultNumberText(out, displayedValue); }
    virtual void UpdateDisplay() {
        if (Interfaces::ITextComponent* d = Display()) d->SetText(displayString);
    }

    T displayedValue{};
    std::string displayString;

private:
    std::string valueText;
};

}  // namespace Pellmont::UI
