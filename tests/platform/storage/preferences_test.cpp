// The preference store: values survive a reopen, awkward keys and texts round-trip, damaged
// files are put aside with an error instead of being lost, and failed writes never crash.
#include "platform/storage/preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Platform::LogLevel;
using Platform::Preferences;

// Binary mode and the string's own length keep zero bytes and line ends exactly as given, which
// the damage cases rely on.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A file that cannot be opened reads as an empty string, so compare against non-empty content
// where that matters.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Root ignores permission bits, so tests that rely on them cannot run as root.
bool PermissionsApply(const fs::path& dir) {
    // True when writing to dir is refused. The answer means something only after the test has
    // taken the write permission away.
    return ::access(dir.c_str(), W_OK) != 0;
}

// The store is static and outlives each test, while the directory and the log capture are new for
// each one. TearDown therefore has to detach the store from the directory before the members are
// destroyed.
class PreferencesTest : public ::testing::Test {
protected:
    void TearDown() override {
        std::error_code ignored;
        // Some tests take write permission away, and entries cannot be deleted from such a
        // directory, so it is given back first. The error code overload keeps a failure here from
        // throwing.
        fs::permissions(dir.Path(), fs::perms::owner_all, ignored);
        Preferences::OpenInMemory();
    }

    // Stands in for a restart: the store is loaded again from what the directory holds.
    void Reopen() { Preferences::Open(dir.Path()); }
    fs::path File() const { return dir.Path() / "preferences.json"; }

    std::vector<fs::path> DamagedCopies() const {
        std::vector<fs::path> copies;
        for (const auto& entry : fs::directory_iterator(dir.Path())) {
            if (entry.path().filename().string().starts_with("preferences.json.damaged-")) {
                copies.push_back(entry.path());
            }
        }
        // Directory iteration has no fixed order; sorting by name gives callers a stable one.
        std::sort(copies.begin(), copies.end());
        return copies;
    }

    TestSupport::TempDir dir;
    TestSupport::LogCapture log;
};

TEST_F(PreferencesTest, ValuesOfEveryTypeSurviveAReopen) {
    // The values sit at the edges of the type: signed zero, the smallest denormal, both extremes
    // and both infinities. NaN is tested apart because it never equals itself.
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       3.14159274f,
                                       std::numeric_limits<float>::denorm_min(),
                                       FLT_MIN,
                                       FLT_MAX,
                                       std::numeric_limits<float>::lowest(),
                                       FLT_EPSILON,
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity()};
    const std::vector<int32_t> ints = {0, 1, -1, INT32_MAX, INT32_MIN};

    Reopen();
    EXPECT_EQ(Preferences::FilePath(), File());
    for (size_t i = 0; i < ints.size(); ++i) Preferences::SetInt("int" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) Preferences::SetFloat("float" + std::to_string(i), floats[i]);
    Preferences::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Preferences::SetString("text", "hello");
    Preferences::SetString("empty", "");

    // Moving to the empty memory store first proves that the values read below come from the file
    // and not from what was still in memory.
    Preferences::OpenInMemory();
    ASSERT_FALSE(Preferences::HasKey("text"));
    Reopen();

    for (size_t i = 0; i < ints.size(); ++i) {
        // The default 42 is not among the stored values, so a lost key cannot pass as a match.
        EXPECT_EQ(Preferences::GetInt("int" + std::to_string(i), 42), ints[i]) << i;
    }
    for (size_t i = 0; i < floats.size(); ++i) {
        const float read = Preferences::GetFloat("float" + std::to_string(i), 42.0f);
        // Comparing bits catches what == would miss: -0.0f equals 0.0f by value, but their bits
        // are 0x80000000 and 0.
        EXPECT_EQ(std::bit_cast<uint32_t>(read), std::bit_cast<uint32_t>(floats[i])) << floats[i];
    }
    EXPECT_TRUE(std::isnan(Preferences::GetFloat("nan", 0.0f)));
    EXPECT_EQ(Preferences::GetString("text", "x"), "hello");
    // An empty text is a stored value, not a missing key: HasKey is true and the default "x" is
    // not used.
    EXPECT_TRUE(Preferences::HasKey("empty"));
    EXPECT_EQ(Preferences::GetString("empty", "x"), "");
    EXPECT_FALSE(Preferences::HasKey("absent"));
    EXPECT_EQ(Preferences::GetInt("absent", 2147483647), 2147483647);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << log.Dump();
}

TEST_F(PreferencesTest, AwkwardKeysAndTextsRoundTrip) {
    struct Case {
        const char* name;
        std::string key;
        std::string text;
    };
    // The length 15 is needed because a plain literal would stop at its inner zero: 14 characters,
    // that zero included, plus the closing zero, which thus becomes part of the text too. The
    // large cases are 1048576 bytes plus a three-byte character, and a key of 65536 bytes.
    const std::vector<Case> cases = {
        {"quotes and backslashes", "say \"hi\" \\ 'there'", "{\"json\": \"inside\"} \\n"},
        {"newlines and controls", "line one\nline two\r\n\ttab", std::string("bell\a nul\0 end", 15)},
        {"non-ASCII", "Glimmerfall \xC3\xA9t\xC3\xA9 \xE2\x9C\x93 \xF0\x9F\x8E\xB2",
         "\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87 \xE6\xBC\xA2\xE5\xAD\x97"},
        {"empty key", "", "value under an empty key"},
        {"1 MB text", "big", std::string(1 << 20, 'x') + "\xE2\x9C\x93"},
        {"64 KB key", std::string(1 << 16, 'k'), "long key"},
    };
    Reopen();
    // All cases share one store and are read back only after the last write, so a key that
    // overwrote another would show.
    for (const auto& c : cases) Preferences::SetString(c.key, c.text);
    Reopen();
    for (const auto& c : cases) {
        EXPECT_EQ(Preferences::GetString(c.key, "default"), c.text) << c.name;
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << log.Dump();
}

TEST_F(PreferencesTest, AKeyOfAnotherTypeReadsAsTheDefault) {
    Reopen();
    Preferences::SetInt("i", 5);
    Preferences::SetFloat("f", 1.5f);
    Preferences::SetString("s", "7");
    // The second write changes the type of an existing key. Below, the old integer must be gone
    // and only the text left, so a key holds one type at a time.
    Preferences::SetInt("replaced", 3);
    Preferences::SetString("replaced", "now a text");
    Reopen();

    // No conversion takes place, even where one would be possible: the integer 5 does not read as
    // 5.0f, nor the text "7" as 7.
    EXPECT_EQ(Preferences::GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(Preferences::GetString("i", "d"), "d");
    EXPECT_EQ(Preferences::GetInt("f", -1), -1);
    EXPECT_EQ(Preferences::GetString("f", "d"), "d");
    EXPECT_EQ(Preferences::GetInt("s", -1), -1);
    EXPECT_EQ(Preferences::GetFloat("s", -1.0f), -1.0f);
    EXPECT_EQ(Preferences::GetInt("replaced", -1), -1);
    EXPECT_EQ(Preferences::GetString("replaced", "d"), "now a text");
    // HasKey ignores the type, so it can be true while a getter still returns its default.
    for (const char* key : {"i", "f", "s", "replaced"}) EXPECT_TRUE(Preferences::HasKey(key)) << key;
}

TEST_F(PreferencesTest, TextThatIsNotUtf8IsKeptForTheRunAndReported) {
    Reopen();
    Preferences::SetInt("good", 1);
    // 0xE9 announces a three-byte UTF-8 character, but the text ends there. 0xFF in the key below
    // never occurs in UTF-8 at all.
    Preferences::SetString("broken", "caf\xE9");
    Preferences::SetInt("bad key \xFF", 2);
    EXPECT_EQ(Preferences::GetString("broken", "d"), "caf\xE9");
    EXPECT_EQ(Preferences::GetInt("bad key \xFF", 0), 2);
    // One error for each entry that cannot be saved. The total stays at two although the bad text
    // is still in the store when the bad key is set, so an entry already reported is not reported
    // again by the next write.
    EXPECT_EQ(log.Count(LogLevel::Error, "not valid UTF-8"), 2u) << log.Dump();
    EXPECT_EQ(log.Count(LogLevel::Error, File().string()), 2u) << log.Dump();

    log.Clear();
    Reopen();
    // The bad entries were left out of the file without spoiling it: the good value is there and
    // loading logs no error.
    EXPECT_EQ(Preferences::GetInt("good", 0), 1);
    EXPECT_FALSE(Preferences::HasKey("broken"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << log.Dump();
}

TEST_F(PreferencesTest, InMemoryStoreWritesNoFile) {
    Reopen();
    Preferences::SetInt("kept", 1);
    Preferences::OpenInMemory();
    // An empty path is how the store tells that it saves nowhere; other tests here rely on the
    // same sign.
    EXPECT_TRUE(Preferences::FilePath().empty());
    EXPECT_FALSE(Preferences::HasKey("kept"));
    Preferences::SetInt("memory", 2);
    EXPECT_EQ(Preferences::GetInt("memory", 0), 2);
    // Back on the directory, the store must show the file's content alone: "kept" returns and
    // nothing set in memory has leaked in.
    Reopen();
    EXPECT_EQ(Preferences::GetInt("kept", 0), 1);
    EXPECT_FALSE(Preferences::HasKey("memory"));
}

TEST_F(PreferencesTest, LeftoverTemporaryFileFromAKilledRunIsIgnored) {
    Reopen();
    Preferences::SetInt("solocount", 4);
    // Half a JSON text under the temporary name, as left by a run that died before its write was
    // complete.
    WriteBytes(dir.Path() / "preferences.json.tmp", "{\"version\": 1, \"ints\": {\"solo");
    Reopen();
    EXPECT_EQ(Preferences::GetInt("solocount", 0), 4);
    // Opening also clears the leftover away, and does so without an error, since the real file is
    // whole.
    EXPECT_FALSE(fs::exists(dir.Path() / "preferences.json.tmp"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << log.Dump();
}

struct DamageCase {
    const char* name;
    // Takes the path and not the bytes, because some cases replace the file with something that is
    // not a regular file.
    std::function<void(const fs::path& file)> damage;
};

const std::vector<DamageCase>& DamageCases() {
    static const std::vector<DamageCase> cases = {
        {"garbage bytes", [](const fs::path& f) { WriteBytes(f, std::string("\x00\xFF\x13garbage\x7F", 12)); }},
        {"truncated JSON",
         [](const fs::path& f) {
             const std::string whole = ReadBytes(f);
             // The store's own output cut in half has lost its closing brace, so it cannot parse
             // whatever the exact layout is.
             WriteBytes(f, whole.substr(0, whole.size() / 2));
         }},
        {"empty file", [](const fs::path& f) { WriteBytes(f, ""); }},
        {"top level is an array", [](const fs::path& f) { WriteBytes(f, "[1, 2, 3]"); }},
        {"newer version", [](const fs::path& f) { WriteBytes(f, "{\"version\": 2, \"ints\": {\"solocount\": 3}}"); }},
        {"a directory instead of the file",
         [](const fs::path& f) {
             // The file has to go first, since a directory cannot be created under a name that is
             // taken.
             fs::remove(f);
             fs::create_directory(f);
             // Content inside lets the test check that the directory was moved whole, and makes it
             // one that a plain remove could not delete.
             WriteBytes(f / "inside", "kept");
         }},
        // Opening a FIFO for reading waits for a writer, which would hang start-up.
        {"a FIFO instead of the file",
         [](const fs::path& f) {
             fs::remove(f);
             // A failed ASSERT leaves only this lambda; the calling test goes on.
             ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0);
         }},
    };
    return cases;
}

TEST_F(PreferencesTest, DamagedFileIsPutAsideAndTheStoreStartsOnDefaults) {
    for (const auto& c : DamageCases()) {
        SCOPED_TRACE(c.name);
        // A directory of its own for each case keeps the count of copies at one and stops one
        // case's damage from reaching the next.
        TestSupport::TempDir caseDir;
        const fs::path file = caseDir.Path() / "preferences.json";
        Preferences::Open(caseDir.Path());
        Preferences::SetInt("solocount", 3);
        Preferences::SetString("name", "Zizu");
        c.damage(file);
        // The kind of file is noted before the store opens, because opening moves the damaged file
        // away.
        const bool wasDirectory = fs::is_directory(file);
        const bool wasRegular = fs::is_regular_file(file);
        // Only a regular file is read here: reading the FIFO would block, as it has no writer.
        const std::string damagedBytes = wasRegular ? ReadBytes(file) : "";

        log.Clear();
        Preferences::Open(caseDir.Path());
        EXPECT_FALSE(Preferences::HasKey("solocount"));
        // The path is still set, so the store goes on saving under the usual name after the
        // damaged file has been moved.
        EXPECT_EQ(Preferences::FilePath(), file);

        std::vector<fs::path> copies;
        for (const auto& entry : fs::directory_iterator(caseDir.Path())) {
            if (entry.path().filename().string().starts_with("preferences.json.damaged-")) copies.push_back(entry.path());
        }
        ASSERT_EQ(copies.size(), 1u);
        const fs::path aside = copies[0];
        // One error in all, naming both the damaged file and the place where it was kept, so a
        // user can find it.
        ASSERT_EQ(log.Count(LogLevel::Error), 1u) << log.Dump();
        EXPECT_TRUE(log.Contains(file.string() + " is damaged")) << log.Dump();
        EXPECT_TRUE(log.Contains(aside.string())) << log.Dump();
        if (wasDirectory) {
            EXPECT_EQ(ReadBytes(aside / "inside"), "kept");
        } else if (wasRegular) {
            EXPECT_EQ(ReadBytes(aside), damagedBytes);
        } else {
            EXPECT_FALSE(fs::is_regular_file(aside)) << "the odd file itself is what is set aside";
        }

        // Later writes go to a fresh store and leave the kept copy alone.
        Preferences::SetInt("solocount", 9);
        if (wasRegular) {
            EXPECT_EQ(ReadBytes(aside), damagedBytes);
        }
        log.Clear();
        // A second open proves that the 9 reached the disk and that the new file is sound, with
        // the old copy still next to it.
        Preferences::Open(caseDir.Path());
        EXPECT_EQ(Preferences::GetInt("solocount", 0), 9);
        EXPECT_EQ(log.Count(LogLevel::Error), 0u) << log.Dump();
    }
}

TEST_F(PreferencesTest, ASecondDamagedFileNeverOverwritesTheFirstCopy) {
    // No store has written here yet; the first open finds the damage and moves it, which frees the
    // name for the second damaged file.
    WriteBytes(File(), "first damage");
    Reopen();
    WriteBytes(File(), "second damage");
    Reopen();
    const auto copies = DamagedCopies();
    ASSERT_EQ(copies.size(), 2u);
    std::vector<std::string> contents = {ReadBytes(copies[0]), ReadBytes(copies[1])};
    // Copy names need not tell which came first, so the contents are sorted before they are
    // compared.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first damage", "second damage"}));
    EXPECT_EQ(log.Count(LogLevel::Error, "is damaged"), 2u) << log.Dump();
}

TEST_F(PreferencesTest, BadEntriesAreReportedAndEveryGoodEntryIsKept) {
    // Each section mixes good entries with one or more bad ones. 4294967296 is 2 to the power 32,
    // past even an unsigned 32-bit integer; "inf" as text is the accepted spelling of infinity;
    // "shared" stands in two sections, and "bools" is a section the store does not know.
    const std::string original = R"({
        "version": 1,
        "ints": {"good": 7, "too big": 4294967296, "a text": "x", "a float": 1.5, "shared": 1},
        "floats": {"volume": 0.25, "words": "loud", "hot": "inf"},
        "texts": {"name": "Luna", "number": 3, "shared": "also here"},
        "bools": {"muted": true}
    })";
    WriteBytes(File(), original);
    Reopen();

    EXPECT_EQ(Preferences::GetInt("good", 0), 7);
    EXPECT_EQ(Preferences::GetFloat("volume", 0.0f), 0.25f);
    EXPECT_EQ(Preferences::GetFloat("hot", 0.0f), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Preferences::GetString("name", ""), "Luna");
    for (const char* gone : {"too big", "a text", "a float", "words", "number", "muted"}) {
        EXPECT_FALSE(Preferences::HasKey(gone)) << gone;
    }
    // The key must survive, but the test leaves open whether the integer or the text is the one
    // kept.
    EXPECT_TRUE(Preferences::HasKey("shared"));

    const auto copies = DamagedCopies();
    // Even when only some entries are bad, the whole original is set aside, so what was dropped
    // can still be recovered by hand.
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadBytes(copies[0]), original);
    // All the problems share a single error, whose text is searched below for each part.
    ASSERT_EQ(log.Count(LogLevel::Error), 1u) << log.Dump();
    const std::string& error = log.Entries()[0].text;
    for (const char* part : {"ints.\"too big\": expected a 32-bit integer, found the number 4294967296",
                             "ints.\"a text\": expected a 32-bit integer, found a string",
                             "ints.\"a float\"", "floats.\"words\": expected a float", "texts.\"number\": expected a string",
                             "\"shared\": the key is also in", "\"bools\": not a known section"}) {
        EXPECT_NE(error.find(part), std::string::npos) << part << "\n" << error;
    }
    EXPECT_NE(error.find(File().string()), std::string::npos) << error;
    EXPECT_NE(error.find(copies[0].string()), std::string::npos) << error;

    // The store was rewritten with the good entries, so the next run loads cleanly.
    log.Clear();
    Reopen();
    EXPECT_EQ(Preferences::GetInt("good", 0), 7);
    EXPECT_EQ(Preferences::GetString("name", ""), "Luna");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << log.Dump();
    // Still one copy: the clean load did not set the rewritten file aside again.
    EXPECT_EQ(DamagedCopies().size(), 1u);
}

struct RepeatCase {
    const char* name;
    std::string file;
    // Key and value pairs that must be readable both right after loading and after a further
    // reopen.
    std::vector<std::pair<std::string, int32_t>> kept;
    std::string reported;
};

void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.name; }

// The parameter interface is added alone because PreferencesTest already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class PreferencesRepeatTest : public PreferencesTest, public ::testing::WithParamInterface<RepeatCase> {};

// A parser keeps one of two repeats without a word, and the next write would make the loss
// permanent; the store keeps what it can and sets the original aside.
TEST_P(PreferencesRepeatTest, ARepeatIsReportedAndEveryEntryThatCanBeIsKept) {
    const RepeatCase& c = GetParam();
    WriteBytes(File(), c.file);
    Reopen();
    // No case expects -1, so a dropped key cannot look kept.
    for (const auto& [key, value] : c.kept) EXPECT_EQ(Preferences::GetInt(key, -1), value) << key;
    ASSERT_EQ(log.Count(LogLevel::Error), 1u) << log.Dump();
    EXPECT_TRUE(log.Contains(c.reported)) << log.Dump();
    const auto copies = DamagedCopies();
    ASSERT_EQ(copies.size(), 1u);
    // The copy holds the original bytes with the repeat still in them, so the value that lost is
    // not gone for good.
    EXPECT_EQ(ReadBytes(copies[0]), c.file);
    EXPECT_TRUE(log.Contains(copies[0].string())) << log.Dump();

    // The rewritten store holds every kept entry and loads cleanly.
    log.Clear();
    Reopen();
    for (const auto& [key, value] : c.kept) EXPECT_EQ(Preferences::GetInt(key, -1), value) << key;
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << log.Dump();
}

// Two sections of the same name are merged, so both "solocount" and "other" survive. For a
// repeated key the first value wins: 20 stays and 21 is dropped. A repeated version is reported
// even when both say 1.
INSTANTIATE_TEST_SUITE_P(
    Repeats, PreferencesRepeatTest,
    ::testing::Values(
        RepeatCase{"section", R"({"version": 1, "ints": {"solocount": 20}, "ints": {"other": 1}})",
                   {{"solocount", 20}, {"other", 1}}, "\"ints\": appears more than once"},
        RepeatCase{"key", R"({"version": 1, "ints": {"solocount": 20, "other": 1, "solocount": 21}})",
                   {{"solocount", 20}, {"other", 1}}, "ints.\"solocount\": appears again in ints, the first value is kept"},
        RepeatCase{"version", R"({"version": 1, "ints": {"solocount": 20}, "version": 1})", {{"solocount", 20}},
                   "\"version\": appears more than once"}),
    [](const auto& info) { return std::string(info.param.name); });

// Holds the data directory from another process until the returned pipe is closed.
class OtherRun {
public:
    // Two pipes order the processes: "ready" tells the parent that the child has opened the store
    // and saved, "release" tells the child when to finish. The constructor returns only after the
    // first signal, so callers can count on the directory being held.
    explicit OtherRun(const fs::path& dir) {
        int ready[2], release[2];
        EXPECT_EQ(::pipe(ready), 0);
        EXPECT_EQ(::pipe(release), 0);
        child = ::fork();
        if (child == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            // The store is opened after the fork, so the claim belongs to the child. The caller
            // must have let go of the directory before this.
            Preferences::Open(dir);
            Preferences::SetInt("theirs", 1);
            char c = 'r';
            // _exit ends the child without unwinding the stack, so the destructors it inherited,
            // such as the fixture's, do not run a second time.
            if (::write(ready[1], &c, 1) != 1) ::_exit(2);
            // Nothing is ever sent: read returns 0 once every write end is closed. That is why the
            // child closed its own copy of that end above; otherwise it would wait forever.
            while (::read(release[0], &c, 1) > 0) {}
            // This save comes after the parent's attempt to open the same directory, so the test
            // can see that the attempt did not disturb the first run.
            Preferences::SetInt("theirs", 2);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        releasePipe = release[1];
        char c = 0;
        // Blocks until the child is ready. If the child dies first, read returns 0 and the
        // expectation fails instead of hanging, because the parent has closed its own write end.
        EXPECT_EQ(::read(ready[0], &c, 1), 1);
        ::close(ready[0]);
    }
    ~OtherRun() { Finish(); }
    OtherRun(const OtherRun&) = delete;
    OtherRun& operator=(const OtherRun&) = delete;

    /// Lets the other run make its last write and end.
    void Finish() {
        // Makes a second call harmless: the destructor calls this again after an explicit Finish.
        // A failed fork, which gives -1, is covered as well.
        if (child <= 0) return;
        ::close(releasePipe);
        // Waiting for the exit guarantees that the child's last save is on disk before the caller
        // reopens the directory.
        int status = 0;
        ::waitpid(child, &status, 0);
        child = 0;
    }

private:
    pid_t child = 0;
    int releasePipe = -1;
};

TEST_F(PreferencesTest, ASecondRunOnTheDirectoryReadsButNeverSaves) {
    Reopen();
    Preferences::SetInt("solocount", 5);
    // Gives up the directory so that the other process can claim it.
    Preferences::OpenInMemory();
    {
        OtherRun other(dir.Path());
        log.Clear();
        Reopen();
        EXPECT_EQ(Preferences::GetInt("solocount", 0), 5);
        // The second run still loads the file as it stands, including what the other process has
        // saved so far.
        EXPECT_EQ(Preferences::GetInt("theirs", 0), 1);
        ASSERT_EQ(log.Count(LogLevel::Error), 1u) << log.Dump();
        EXPECT_TRUE(log.Contains("is using the data directory " + dir.Path().string())) << log.Dump();
        EXPECT_TRUE(log.Contains("does not save")) << log.Dump();
        EXPECT_TRUE(Preferences::FilePath().empty());
        Preferences::SetInt("mine", 7);
        // Values set now live in memory only; the last part of the test checks that "mine" never
        // reached the file.
        EXPECT_EQ(Preferences::GetInt("mine", 0), 7);
        other.Finish();
    }
    log.Clear();
    Reopen();
    // 1 would mean that the other run's final save was lost or overwritten by this one.
    EXPECT_EQ(Preferences::GetInt("theirs", 0), 2) << "the first run's saves all landed";
    EXPECT_EQ(Preferences::GetInt("solocount", 0), 5);
    EXPECT_FALSE(Preferences::HasKey("mine"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << log.Dump();
    // Reopening after the other process has ended takes the claim back, so this value must
    // survive.
    Preferences::SetInt("mine", 8);
    Reopen();
    EXPECT_EQ(Preferences::GetInt("mine", 0), 8) << "once the other run is gone, this one saves";
}

TEST_F(PreferencesTest, WriteIntoARemovedDirectoryIsLoggedAndTheValueStays) {
    const fs::path data = dir.Path() / "data";
    Preferences::Open(data);
    Preferences::SetInt("solocount", 1);
    // The directory vanishes under an open store, so the next save has nowhere to write.
    fs::remove_all(data);

    Preferences::SetInt("solocount", 2);
    // The value is kept in memory although its save failed.
    EXPECT_EQ(Preferences::GetInt("solocount", 0), 2);
    EXPECT_EQ(log.Count(LogLevel::Error, "could not save " + (data / "preferences.json").string()), 1u) << log.Dump();
}

TEST_F(PreferencesTest, DataDirectoryThatCannotBeCreatedLeavesTheStoreInMemory) {
    // A regular file stands where a parent directory is needed, so creating the path fails for any
    // user, root included, and no skip is needed.
    WriteBytes(dir.Path() / "a file", "not a directory");
    const fs::path data = dir.Path() / "a file" / "data";
    Preferences::Open(data);
    EXPECT_TRUE(Preferences::FilePath().empty());
    EXPECT_EQ(log.Count(LogLevel::Error, data.string()), 1u) << log.Dump();
    Preferences::SetInt("solocount", 2);
    EXPECT_EQ(Preferences::GetInt("solocount", 0), 2);
    // The count is still one after the write: a store that fell back to memory does not try to
    // save, so it logs no further error.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << log.Dump();
}

TEST_F(PreferencesTest, WriteIntoAReadOnlyDirectoryIsLoggedAndTheValueStays) {
    Reopen();
    Preferences::SetInt("solocount", 1);
    // Reading and entering stay allowed, but no file can be created, renamed or removed in the
    // directory.
    fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    if (!PermissionsApply(dir.Path())) GTEST_SKIP() << "permission bits do not bind this user";

    Preferences::SetInt("solocount", 2);
    EXPECT_EQ(Preferences::GetInt("solocount", 0), 2);
    EXPECT_EQ(log.Count(LogLevel::Error, "could not save " + File().string()), 1u) << log.Dump();
}

TEST_F(PreferencesTest, UnreadableFileIsPutAside) {
    Reopen();
    Preferences::SetInt("solocount", 1);
    // Only the file is locked. Renaming depends on the directory's permissions, so it can still be
    // put aside although it cannot be read.
    fs::permissions(File(), fs::perms::none);
    if (::access(File().c_str(), R_OK) == 0) GTEST_SKIP() << "permission bits do not bind this user";

    Reopen();
    EXPECT_FALSE(Preferences::HasKey("solocount"));
    const auto copies = DamagedCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(log.Contains(File().string())) << log.Dump();
    EXPECT_TRUE(log.Contains(copies[0].string())) << log.Dump();
}

TEST_F(PreferencesTest, DamagedFileThatCannotBeMovedIsNeverOverwritten) {
    WriteBytes(File(), "damaged");
    // The directory is locked before the store opens, so the damage is found but the file cannot
    // be renamed.
    fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    if (!PermissionsApply(dir.Path())) GTEST_SKIP() << "permission bits do not bind this user";

    Reopen();
    // With the damaged file still under its name, the store gives up saving altogether and works
    // in memory.
    EXPECT_TRUE(Preferences::FilePath().empty());
    EXPECT_TRUE(log.Contains("could not be moved")) << log.Dump();
    // Writing is possible again from here on, so only the store's earlier decision not to save
    // keeps the damaged file intact.
    fs::permissions(dir.Path(), fs::perms::owner_all);
    Preferences::SetInt("solocount", 1);
    EXPECT_EQ(ReadBytes(File()), "damaged");
}

TEST(PreferencesDataDir, FollowsTheEnvironment) {
    struct Case {
        const char* name;
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        fs::path expected;
    };
    // XDG_DATA_HOME counts only when it holds an absolute path; a relative or empty value falls
    // back to .local/share under HOME. The application's own folder is added in both branches.
    const std::vector<Case> cases = {
        {"XDG_DATA_HOME wins", "/xdg/data", "/home/sam", "/xdg/data/bagwright"},
        {"relative XDG_DATA_HOME is ignored", "relative/data", "/home/sam", "/home/sam/.local/share/bagwright"},
        {"empty XDG_DATA_HOME is ignored", "", "/home/sam", "/home/sam/.local/share/bagwright"},
        {"HOME without XDG_DATA_HOME", std::nullopt, "/home/sam", "/home/sam/.local/share/bagwright"},
    };
    // Copies the text, because the pointer from getenv may no longer be valid once the variable is
    // changed.
    auto saved = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    // No value means the variable is removed, which differs from setting it to an empty text; the
    // cases test both.
    auto put = [](const char* name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    };
    const auto oldXdg = saved("XDG_DATA_HOME");
    const auto oldHome = saved("HOME");
    for (const auto& c : cases) {
        put("XDG_DATA_HOME", c.xdg);
        put("HOME", c.home);
        // EXPECT and not ASSERT: a mismatch must not return early and leave the changed
        // environment to later tests in this process.
        EXPECT_EQ(Preferences::DefaultDataDir(), c.expected) << c.name;
    }
    put("XDG_DATA_HOME", oldXdg);
    put("HOME", oldHome);
}

}  // namespace
