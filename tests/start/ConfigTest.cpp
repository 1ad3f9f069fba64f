#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <string>
#include <utility>
#include <vector>

#include "platform/Codec.h"
#include "platform/File.h"
#include "start/Config.h"
#include "testing/Settings.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

const std::string H0(GroupHeader(0));
const std::string H1(GroupHeader(1));
const std::string H2(GroupHeader(2));
const std::string H3(GroupHeader(3));

// File bytes: each line ended by CR LF.
std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}

// A small well-formed body after lines 1 and 2: one entry in each group.
std::string Body() {
    return Lines({H0, "a", "a.nrg", H1, "b", "b.nrg", H2, "c", "c.nrg", H3, "d", "d.nrg"});
}
const std::array<Entries, 4> kBodyGroups = {Entries{{"a", "a.nrg"}}, Entries{{"b", "b.nrg"}},
                                            Entries{{"c", "c.nrg"}}, Entries{{"d", "d.nrg"}}};

Entries EntriesOf(const TextGroup& group) {
    Entries entries;
    for (size_t i = 0; i < group.Count(); ++i)
        entries.emplace_back(group.titles[i], group.files[i]);
    return entries;
}

std::string Kor(const char* utf8) { return ToCp949(QString::fromUtf8(utf8)); }

struct ReadCase {
    std::string name;
    std::string bytes;
    int nSound;
    int nRepeat;
    std::array<Entries, 4> groups;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

std::string Utf8(const std::string& cp949) { return FromCp949(cp949).toStdString(); }

// The body again as UTF-8 with LF line ends, as a Linux editor saves it.
std::string Utf8LfBody() {
    std::string out;
    for (const std::string& line :
         {H0, std::string("a"), std::string("a.nrg"), H1, std::string("b"), std::string("b.nrg"),
          H2, std::string("c"), std::string("c.nrg"), H3, std::string("d"), std::string("d.nrg")})
        out += Utf8(line) + "\n";
    return out;
}

std::vector<ReadCase> ReadCases() {
    std::string body = Body();
    std::string lf = body, cr = body;
    for (size_t i; (i = lf.find("\r\n")) != std::string::npos;) lf.erase(i, 1);
    for (size_t i; (i = cr.find("\r\n")) != std::string::npos;) cr.erase(i + 1, 1);
    std::vector<ReadCase> cases = {
        {"WellFormed", "1\r\n30\r\n" + body, 1, 30, kBodyGroups},
        {"LastFileNameWithoutCrLf", "1\r\n30\r\n" + body.substr(0, body.size() - 2), 1, 30,
         kBodyGroups},
        {"BlankLineAfterLastEntryAddsNothing", "1\r\n30\r\n" + body + "\r\n", 1, 30, kBodyGroups},
        {"TitleAtTheEndIsDropped", "1\r\n30\r\n" + body + "e\r\n", 1, 30, kBodyGroups},
        {"ThirdLineIsNotExamined", "1\r\n30\r\n0123456789" + body.substr(10), 1, 30, kBodyGroups},
        {"ThirdLineOfAnyLengthIsTheFirstHeader",
         "1\r\n30\r\n" + Lines({"[abc]", "ABCDEFGH", "a.nrg"}) + body.substr(22),
         1,
         30,
         {Entries{{"ABCDEFGH", "a.nrg"}}, kBodyGroups[1], kBodyGroups[2], kBodyGroups[3]}},
        {"RepeatWithLeadingSpace", "0\r\n 12\r\n" + body, 0, 12, kBodyGroups},
        // The repeat count is kept within what the settings dialog gives: 1 to 999.
        {"RepeatOfLettersIsTheLeast", "1\r\nabc\r\n" + body, 1, 1, kBodyGroups},
        {"RepeatNegative", "1\r\n-3\r\n" + body, 1, 1, kBodyGroups},
        {"RepeatLowestInt", "1\r\n-2147483648\r\n" + body, 1, 1, kBodyGroups},
        {"RepeatAboveTheDialogs", "1\r\n1000\r\n" + body, 1, 999, kBodyGroups},
        {"RepeatBeyondLong", "1\r\n99999999999999999999999\r\n" + body, 1, 999, kBodyGroups},
        {"SoundNotADigitIsZero", "x\r\n30\r\n" + body, 0, 30, kBodyGroups},
        {"TitlesKeepSpaces",
         "1\r\n30\r\n" + Lines({H0, Kor("노인과 바다(1)"), " o .nrg", H1, H2, H3}),
         1,
         30,
         {Entries{{Kor("노인과 바다(1)"), " o .nrg"}}, {}, {}, {}}},
        // The title equal to the next header closes the Korean group; what follows is read
        // as the English group, up to and past the real header (a file-name line).
        {"TitleEqualToNextHeaderEndsGroupEarly",
         "1\r\n30\r\n" + Lines({H0, H1, "odd.nrg", "k", "k.nrg", H1, "e", "e.nrg", H2, H3}),
         1,
         30,
         {Entries{}, Entries{{"odd.nrg", "k"}, {"k.nrg", Utf8(H1)}, {"e", "e.nrg"}}, {}, {}}},
        {"HeaderWhereAFileNameIsDueStartsItsGroup",
         "1\r\n30\r\n" + Lines({H0, "a", H1, "b", "b.nrg", H2, H3}),
         1,
         30,
         {Entries{}, kBodyGroups[1], {}, {}}},
        {"MissingHeaderIsSkippedTo",
         "1\r\n30\r\n" + Lines({H0, "a", "a.nrg", H3, "d", "d.nrg"}),
         1,
         30,
         {kBodyGroups[0], {}, {}, kBodyGroups[3]}},
        // Empty lines, or lines of blanks, are no lines of the catalogue: they pair nothing.
        {"EmptyLinesInsideAGroupAreSkipped",
         "1\r\n30\r\n" + Lines({H0, "", "a", "", "a.nrg", " \t", H1, "", "b", "b.nrg", H2, H3}),
         1,
         30,
         {kBodyGroups[0], kBodyGroups[1], {}, {}}},
        // Found by fuzzing: a title that is only a byte order mark reads as empty.
        {"Utf8LineOfOnlyAByteOrderMarkIsBlank",
         "\xEF\xBB\xBF"
         "1\r30\n" +
             Utf8(H0) + "\n\xEF\xBB\xBF\na\na.nrg\n",
         1,
         30,
         {kBodyGroups[0], {}, {}, {}}},
        {"EmptyGroupsAreEmpty", "1\r\n30\r\n" + Lines({H0, H1, H2, H3}), 1, 30, {}},
        {"EmptyFile", "", 0, 1, {}},
        {"EndsInsideFirstGroup",
         "1\r\n30\r\n" + Lines({H0, "a", "a.nrg", "b"}),
         1,
         30,
         {Entries{{"a", "a.nrg"}}, {}, {}, {}}},
        {"EndsInsideLine2", "1\r\n3", 1, 3, {}},
        {"LfLineEnds", "1\n30\n" + lf, 1, 30, kBodyGroups},
        {"CrLineEnds", "1\r30\r" + cr, 1, 30, kBodyGroups},
        {"MixedLineEnds", "1\n30\r\n" + lf.substr(0, 30) + cr.substr(30), 1, 30, kBodyGroups},
        {"Utf8", "1\n30\n" + Utf8LfBody(), 1, 30, kBodyGroups},
        {"Utf8WithByteOrderMark",
         "\xEF\xBB\xBF"
         "1\n30\n" +
             Utf8LfBody(),
         1, 30, kBodyGroups},
        // Titles are kept in code page 949 for the lists, file names in UTF-8 for the
        // file system, whichever the file is written in.
        {"Utf8KoreanTitleAndFileName",
         "1\n30\n" + Utf8(Lines({H0, Kor("별헤는 밤"), Kor("별.nrg"), H1, H2, H3})),
         1,
         30,
         {Entries{{Kor("별헤는 밤"), "별.nrg"}}, {}, {}, {}}},
        {"Cp949KoreanFileName",
         "1\r\n30\r\n" + Lines({H0, Kor("별헤는 밤"), Kor("별.nrg"), H1, H2, H3}),
         1,
         30,
         {Entries{{Kor("별헤는 밤"), "별.nrg"}}, {}, {}, {}}},
        // Titles and names whose code page 949 bytes also form UTF-8 (책 is C3 A5, å): an entry
        // the program wrote reads back as it wrote it, never as Latin letters.
        {"Cp949LinesThatAreAlsoUtf8",
         "1\r\n30\r\n" +
             Lines({H0, Kor("책"), Kor("책.nrg"), Kor("치킨"), Kor("치킨.nrg"), H1, H2, H3}),
         1,
         30,
         {Entries{{Kor("책"), "책.nrg"}, {Kor("치킨"), "치킨.nrg"}}, {}, {}, {}}},
        {"Binary", std::string("\x00\xFF\x13\r\x80\n\x00", 7) + H0, 0, 1, {}},
        // A line an editor appended in UTF-8 to a code page 949 catalogue is read as UTF-8.
        {"Utf8LinesInACp949Catalogue",
         "1\r\n30\r\n" + Lines({H0, Kor("한글명언"), "a.nrg", H1, H2, H3}) +
             "\xEB\x82\xB4 \xEA\xB8\x80\n\xEB\x82\xB4\xEA\xB8\x80.nrg\n",  // 내 글, 내글.nrg
         1,
         30,
         {Entries{{Kor("한글명언"), "a.nrg"}}, {}, {}, Entries{{Kor("내 글"), "내글.nrg"}}}},
    };

    ReadCase many{"MoreThan50EntriesKeepsTheFirst50", "1\r\n30\r\n" + H0 + "\r\n", 1, 30, {}};
    for (int i = 0; i < 60; ++i) {
        const std::string title = "t" + std::to_string(i), file = "f" + std::to_string(i);
        many.bytes += Lines({title, file});
        if (i < TextGroup::kMaxEntries) many.groups[0].emplace_back(title, file);
    }
    many.bytes += Lines({H1, "b", "b.nrg", H2, H3});
    many.groups[1] = kBodyGroups[1];
    cases.push_back(many);
    return cases;
}

class ParseConfigTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ParseConfigTest, ReadsAsTheProgramAlwaysHas) {
    const ReadCase& c = GetParam();
    const ConfigData config = ParseConfig(c.bytes);
    EXPECT_EQ(config.bSound, c.nSound);
    EXPECT_EQ(config.nRepeat, c.nRepeat);
    for (size_t i = 0; i < config.groups.size(); ++i) {
        EXPECT_EQ(EntriesOf(config.groups[i]), c.groups[i]) << "group " << i;
        EXPECT_EQ(config.groups[i].lastIndex, int(c.groups[i].size()) - 1) << "group " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(SmallFiles, ParseConfigTest, ::testing::ValuesIn(ReadCases()),
                         [](const auto& row) { return row.param.name; });

// The shipped catalogue as a learner edits it: an empty line after a header, and an entry
// appended in UTF-8 with LF, as a Linux editor saves it.
TEST(ParseConfigTest, ShippedCatalogueAsALearnerEditsIt) {
    std::string bytes(kDefaultConfig);
    bytes.insert(bytes.find(H2) + H2.size() + 2, "\r\n");
    bytes += "\n" + Utf8(Kor("내 글")) + "\nmine.nrg\n";
    const ConfigData config = ParseConfig(bytes);
    const TextGroup& longKor = config.groups[2];
    EXPECT_EQ(longKor.lastIndex, 17);
    EXPECT_EQ(Utf8(longKor.titles[0]), "초혼");
    EXPECT_EQ(longKor.files[0], "callsoul.nrg");
    EXPECT_EQ(Utf8(longKor.titles[1]), "별헤는 밤");
    EXPECT_EQ(longKor.files[1], "star.nrg");
    const TextGroup& longEng = config.groups[3];
    ASSERT_EQ(longEng.lastIndex, 5);
    EXPECT_EQ(Utf8(longEng.titles[5]), "내 글");
    EXPECT_EQ(longEng.files[5], "mine.nrg");
}

struct EntryEditCase {
    const char* name;
    std::string before;
    int nGroup;
    std::string after;  // with the entry "n" / "n.nrg" added; nothing when refused
};

// An entry goes after the last entry of its group (or its header), in the file's line
// ends and encoding; every other byte stays. Removing it gives the file back.
TEST(CatalogueEntryTest, AddsAndRemovesTwoLinesAndNothingElse) {
    const std::string head = "1\r\n30\r\n";
    const EntryEditCase cases[] = {
        {"FirstGroup", head + Body(), 0,
         head + Lines({H0, "a", "a.nrg", "n", "n.nrg", H1, "b", "b.nrg", H2, "c", "c.nrg", H3, "d",
                       "d.nrg"})},
        {"LastGroup", head + Body(), 3, head + Body() + Lines({"n", "n.nrg"})},
        {"LastLineWithoutLineEnd", head + Lines({H0, H1, H2, H3, "d"}) + "d.nrg", 3,
         head + Lines({H0, H1, H2, H3, "d", "d.nrg", "n", "n.nrg"})},
        {"EmptyGroupAfterItsHeader", head + Lines({H0, H1, H2, H3}), 2,
         head + Lines({H0, H1, H2, "n", "n.nrg", H3})},
        // Blank lines and a title with no file name stay where they were, unpaired.
        {"BlankLinesAndLoneTitleStay", head + Lines({H0, "a", "a.nrg", "", "lone", H1, H2, H3}), 0,
         head + Lines({H0, "a", "a.nrg", "n", "n.nrg", "", "lone", H1, H2, H3})},
        {"MissingHeaderIsWritten", head + Lines({H0, "a", "a.nrg", H3, "d", "d.nrg"}), 1,
         head + Lines({H0, "a", "a.nrg", H1, "n", "n.nrg", H3, "d", "d.nrg"})},
        {"LfLineEnds", "1\n30\n" + Utf8LfBody(), 1,
         "1\n30\n" + Utf8(Lines({H0, "a", "a.nrg", H1, "b", "b.nrg", "n", "n.nrg", H2, "c", "c.nrg",
                                 H3, "d", "d.nrg"}))},
        {"NoCatalogue", "1\r\n30\r\n", 0, ""},
    };
    for (const EntryEditCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::string> added = WithEntryAdded(c.before, c.nGroup, "n", "n.nrg");
        if (c.after.empty()) {
            EXPECT_EQ(added, std::nullopt);
            continue;
        }
        std::string expected = c.after;
        if (c.before.find('\r') == std::string::npos) {
            std::erase(expected, '\r');
        }
        ASSERT_EQ(added, expected);
        const ConfigData config = ParseConfig(*added);
        const TextGroup& group = config.groups[static_cast<size_t>(c.nGroup)];
        ASSERT_GE(group.lastIndex, 0);
        EXPECT_EQ(group.files[static_cast<size_t>(group.lastIndex)], "n.nrg");
        if (std::string(c.name) != "MissingHeaderIsWritten" &&
            std::string(c.name) != "LastLineWithoutLineEnd") {
            EXPECT_EQ(WithEntryRemoved(*added, c.nGroup, "n", "n.nrg"), c.before);
        }
        EXPECT_EQ(WithEntryRemoved(*added, c.nGroup, "n", "other.nrg"), std::nullopt);
    }
}

// A Korean entry in a code page 949 catalogue is written in code page 949, in a UTF-8 one
// in UTF-8; removing a hand-written entry takes its two lines, whatever lies between.
TEST(CatalogueEntryTest, WritesTheCataloguesEncoding) {
    const std::string title = Kor("내 글");
    const std::string cp949 = "1\r\n30\r\n" + Body();
    EXPECT_EQ(WithEntryAdded(cp949, 3, title, "내글.nrg"), cp949 + Lines({title, Kor("내글.nrg")}));
    const std::string utf8 = "1\n30\n" + Utf8LfBody();
    EXPECT_EQ(WithEntryAdded(utf8, 3, title, "내글.nrg"), utf8 + "내 글\n내글.nrg\n");

    const std::string spread = "1\r\n30\r\n" + Lines({H0, "a", "", "a.nrg", "b", "b.nrg", H1});
    EXPECT_EQ(WithEntryRemoved(spread, 0, "a", "a.nrg"),
              "1\r\n30\r\n" + Lines({H0, "", "b", "b.nrg", H1}));

    // The same text listed twice: the one added last goes, the other keeps its place.
    const std::string twice = "1\r\n30\r\n" + Lines({H0, "a", "a.nrg", "b", "b.nrg", H1});
    const std::optional<std::string> added = WithEntryAdded(twice, 0, "a", "a.nrg");
    ASSERT_TRUE(added);
    EXPECT_EQ(WithEntryRemoved(*added, 0, "a", "a.nrg"), twice);
}

TEST(CatalogueEntryTest, FullGroupTakesNoMore) {
    std::string bytes = "1\r\n30\r\n" + H0 + "\r\n";
    for (int i = 0; i < TextGroup::kMaxEntries; ++i) {
        bytes += Lines({"t" + std::to_string(i), "f" + std::to_string(i)});
    }
    EXPECT_EQ(WithEntryAdded(bytes, 0, "n", "n.nrg"), std::nullopt);
    EXPECT_NE(WithEntryAdded(bytes, 1, "n", "n.nrg"), std::nullopt);
}

struct SettingsCase {
    const char* name;
    std::string before;
    std::string after;  // with sound 0 and 5 sentences
};

// Only the two settings lines change; their line ends, a byte order mark and every byte
// after them stay.
TEST(WithSettingsTest, ChangesTheTwoSettingsLinesAndNothingElse) {
    const SettingsCase cases[] = {
        {"CrLf", "1\r\n30\r\nrest\r\n", "0\r\n5\r\nrest\r\n"},
        {"Lf", "1\n30\nrest\n", "0\n5\nrest\n"},
        {"Cr", "1\r30\rrest", "0\r5\rrest"},
        {"Mixed", "1\n30\r\nrest\r", "0\n5\r\nrest\r"},
        {"ByteOrderMark",
         "\xEF\xBB\xBF"
         "1\n30\nrest",
         "\xEF\xBB\xBF"
         "0\n5\nrest"},
        {"LongOddLines", "11 sound\r\n  30 x\r\nrest", "0\r\n5\r\nrest"},
        {"EndsInLine2", "1\n30", "0\n5"},
        {"EndsInLine1", "1", "0\r\n5"},
        {"EmptyLines", "\n\n\n", "0\n5\n\n"},
        {"Empty", "", "0\r\n5"},
    };
    for (const SettingsCase& c : cases) {
        EXPECT_EQ(WithSettings(c.before, 0, 5), c.after) << c.name;
        const ConfigData read = ParseConfig(c.after);
        EXPECT_EQ(read.bSound, 0) << c.name;
        EXPECT_EQ(read.nRepeat, 5) << c.name;
    }
}

// Runs each test in a new empty working folder, restored afterwards; resets the globals.
class ConfigFileTest : public ::testing::Test {
protected:
    ConfigFileTest() : m_old(QDir::currentPath()) {
        QDir::setCurrent(m_dir.path());
        ApplyConfig(ConfigData{});  // as before the file is read
    }
    ~ConfigFileTest() override {
        QDir::setCurrent(m_old);
        if (!m_mount.isEmpty()) umount2(m_mount.toLocal8Bit().constData(), MNT_DETACH);
        if (!m_readOnly.isEmpty()) QFile::setPermissions(m_readOnly, kWritable);
    }

    static std::string FileBytes(const QString& path = kConfigFileName) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }

    // A small tmpfs mounted on a new folder, when the test may mount one.
    bool MountTmpfs(const QString& name, const char* options) {
        const QString path = m_dir.filePath(name);
        QDir().mkpath(path);
        if (mount("tmpfs", path.toLocal8Bit().constData(), "tmpfs", 0, options) != 0) {
            return false;
        }
        m_mount = path;
        return true;
    }

    // A folder holding the given nrgs.cfg (none when empty) that cannot be written to:
    // by permissions, or, for root who ignores them, as a read-only mount.
    bool MakeReadOnlyFolder(const QString& name, const std::string& bytes) {
        const QString path = m_dir.filePath(name);
        const auto writeFile = [&] {
            if (!bytes.empty()) {
                EXPECT_TRUE(ReplaceFile((path + "/nrgs.cfg").toStdString(), bytes));
            }
        };
        QDir().mkpath(path);
        writeFile();
        m_readOnly = path;
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        if (access(path.toLocal8Bit().constData(), W_OK) != 0) return true;
        QFile::setPermissions(path, kWritable);
        if (!MountTmpfs(name, "size=64k")) return false;
        writeFile();
        return mount("tmpfs", path.toLocal8Bit().constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                     "size=64k") == 0;
    }

    static constexpr QFile::Permissions kWritable{QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ExeOwner};
    QTemporaryDir m_dir;
    QString m_old;
    QString m_mount;
    QString m_readOnly;
    CSettingsForTest m_settings;  ///< reset again after the test
};

TEST_F(ConfigFileTest, CreatesTheDefaultFileAndSavesItUnchanged) {
    LoadConfig();
    EXPECT_EQ(FileBytes(), std::string(kDefaultConfig));
    EXPECT_EQ(kDefaultConfig.size(), 802u);
    EXPECT_EQ(g_bSound, 1);
    EXPECT_EQ(g_nRepeat, 30);
    EXPECT_EQ(g_shortKor.lastIndex, 1);
    EXPECT_EQ(g_shortEng.lastIndex, 1);
    EXPECT_EQ(g_longKor.lastIndex, 17);
    EXPECT_EQ(g_longEng.lastIndex, 4);
    EXPECT_EQ(FromCp949(g_longKor.titles[4]), QString::fromUtf8("노인과 바다(1)"));
    EXPECT_EQ(g_longKor.files[17], "so4.nrg");
    EXPECT_EQ(g_longEng.titles[4], "THE MAMMON AND THE ARCHER");

    // Unchanged settings write nothing.
    QFile::remove(kConfigFileName);
    ASSERT_TRUE(SaveConfig());
    EXPECT_FALSE(QFile::exists(kConfigFileName));
}

TEST_F(ConfigFileTest, EmptyFileIsTakenAsMissing) {
    QFile(kConfigFileName).open(QIODevice::WriteOnly);
    LoadConfig();
    EXPECT_EQ(FileBytes(), std::string(kDefaultConfig));
    EXPECT_EQ(g_longKor.lastIndex, 17);
}

// A folder, and a file too large to be a catalogue (sparse, so it takes no disk).
TEST_F(ConfigFileTest, UnreadableFileRunsOnTheDefaultsAndIsNeverOverwritten) {
    for (const bool bFolder : {true, false}) {
        QDir().rmdir(kConfigFileName);
        QFile::remove(kConfigFileName);
        if (bFolder) {
            QDir().mkdir(kConfigFileName);
        } else {
            QFile file(kConfigFileName);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(kMaxFileBytes + 1));
        }
        EXPECT_FALSE(LoadConfig()) << bFolder;
        EXPECT_EQ(g_nRepeat, 30);
        g_nRepeat = 7;
        std::string reason;
        EXPECT_FALSE(SaveConfig(&reason)) << bFolder;
        EXPECT_FALSE(reason.empty());
        EXPECT_EQ(QFileInfo(kConfigFileName).isDir(), bFolder);
        if (!bFolder) {
            EXPECT_EQ(QFileInfo(kConfigFileName).size(), qint64(kMaxFileBytes + 1));
        }
    }
}

TEST_F(ConfigFileTest, DefaultTextHoldsTheShippedCatalogue) {
    const char* utf8 =
        "1|30|[단문한글]|한글명언|enuncik.nrg|한글속담|commonk.nrg|[단문영어]|영어단어|"
        "engword.nrg|영어속담|commone.nrg|[장문한글]|초혼|callsoul.nrg|별헤는 밤|star.nrg|"
        "빵가게 습격|attack.nrg|동백꽃|flower.nrg|노인과 바다(1)|old1.nrg|노인과 바다(2)|"
        "old2.nrg|노인과 바다(3)|old3.nrg|노인과 바다(4)|old4.nrg|노인과 바다(5)|old5.nrg|"
        "노인과 바다(6)|old6.nrg|어린왕자(1)|prince1.nrg|어린왕자(2)|prince2.nrg|"
        "어린왕자(3)|prince3.nrg|어린왕자(4)|prince4.nrg|소크라테스의 변명(1)|so1.nrg|"
        "소크라테스의 변명(2)|so2.nrg|소크라테스의 변명(3)|so3.nrg|소크라테스의 변명(4)|"
        "so4.nrg|[장문영어]|THE COP AND THE ANTHEM|cop.nrg|LIFE OF AESOP|aesopl.nrg|"
        "THE DUPLICITY OF HARGRAVES(1)|dupli1.nrg|THE DUPLICITY OF HARGRAVES(2)|dupli2.nrg|"
        "THE MAMMON AND THE ARCHER|mammon.nrg|";
    const QString text = QString::fromUtf8(utf8).replace('|', QStringLiteral("\r\n"));
    EXPECT_EQ(std::string(kDefaultConfig), ToCp949(text));
}

TEST_F(ConfigFileTest, SavedSettingsChangeOnlyTheFirstTwoLines) {
    LoadConfig();
    g_bSound = 0;
    g_nRepeat = 5;
    ASSERT_TRUE(SaveConfig());
    EXPECT_EQ(FileBytes(), "0\r\n5\r\n" + std::string(kDefaultConfig.substr(7)));
    ApplyConfig(ConfigData{});
    LoadConfig();
    EXPECT_EQ(g_bSound, 0);
    EXPECT_EQ(g_nRepeat, 5);
    EXPECT_EQ(g_longKor.lastIndex, 17);
}

// An entry the learner added in an editor while the program ran survives a settings save,
// and the lists show it at once.
TEST_F(ConfigFileTest, SettingsSaveKeepsWhatWasAddedMeanwhile) {
    LoadConfig();
    const std::string edited = std::string(kDefaultConfig) + Lines({Kor("내 글"), "mine.nrg"});
    ASSERT_TRUE(ReplaceFile(kConfigFileName, edited));
    g_nRepeat = 5;
    ASSERT_TRUE(SaveConfig());
    EXPECT_EQ(FileBytes(), "1\r\n5\r\n" + edited.substr(7));
    EXPECT_EQ(g_nRepeat, 5);
    ASSERT_EQ(g_longEng.lastIndex, 5);
    EXPECT_EQ(g_longEng.files[5], "mine.nrg");
}

TEST_F(ConfigFileTest, EntriesAreAddedToAndRemovedFromTheFileAsItIsNow) {
    LoadConfig();
    const std::string edited = std::string(kDefaultConfig) + Lines({"x", "x.nrg"});
    ASSERT_TRUE(ReplaceFile(kConfigFileName, edited));
    ASSERT_TRUE(AddConfigEntry(2, Kor("내 글"), "mine.nrg"));
    ASSERT_EQ(g_longKor.lastIndex, 18);
    EXPECT_EQ(g_longKor.files[18], "mine.nrg");
    EXPECT_EQ(g_longEng.lastIndex, 5);
    ASSERT_TRUE(RemoveConfigEntry(2, Kor("내 글"), "mine.nrg"));
    EXPECT_EQ(FileBytes(), edited);
    EXPECT_EQ(g_longKor.lastIndex, 17);
    std::string reason;
    EXPECT_FALSE(RemoveConfigEntry(2, Kor("내 글"), "mine.nrg", &reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(FileBytes(), edited);
}

TEST(ShippedTextTest, KnowsTheDefaultCataloguesFiles) {
    EXPECT_TRUE(IsShippedText("enuncik.nrg"));
    EXPECT_TRUE(IsShippedText("mammon.nrg"));
    EXPECT_FALSE(IsShippedText("mine.nrg"));
}

// A catalogue saved by a Linux editor: UTF-8, LF line ends, nEntries in the short Korean
// group.
std::string EditorCatalogue(int nEntries) {
    std::string out = "1\n30\n" + Utf8(H0) + "\n";
    for (int i = 0; i < nEntries; ++i) {
        out += "속담 " + std::to_string(i) + "\n" + "속담" + std::to_string(i) + ".nrg\n";
    }
    return out + Utf8(H1) + "\nb\nb.nrg\n" + Utf8(H2) + "\n" + Utf8(H3) + "\nd\nd.nrg\n";
}

// A code page 949 catalogue of about 10 MB: its last group holds most of it.
// A catalogue of a megabyte, read and written in many pieces. Saving into one of ten
// megabytes is timed in the benchmarks (BM_SaveSettingsInATenMegabyteCatalogue): it waits for
// the disk, not for the program.
std::string HugeCatalogue() {
    std::string out = "0\r\n12\r\n" + Body();
    for (int i = 0; out.size() < 1'000'000; ++i) {
        out += "title " + std::to_string(i) + "\r\nfile" + std::to_string(i) + ".nrg\r\n";
    }
    return out;
}

// Where the bytes after the two settings lines begin, whatever their line ends.
size_t AfterSettingsLines(const std::string& bytes) {
    size_t nPos = bytes.size() - WithoutBom(bytes).size();
    for (int nLine = 0; nLine < 2; ++nLine) {
        nPos = bytes.find_first_of("\r\n", nPos);
        if (nPos == std::string::npos) return bytes.size();
        nPos += bytes.compare(nPos, 2, "\r\n") == 0 ? 2u : 1u;
    }
    return nPos;
}

struct BadConfig {
    const char* name;
    std::string bytes;  // none written when empty
    int nSound, nRepeat;
    std::array<int, 4> nListed;  // titles each list shows
    const char* firstTitle;      // the short Korean list's first, as shown (UTF-8)
};

// What the learner sees of each file, and that a save of changed settings changes its
// first two lines only, while a save of unchanged ones leaves it untouched.
TEST_F(ConfigFileTest, BadFilesLoseNothing) {
    const BadConfig cases[] = {
        {"Missing", "", 1, 30, {2, 2, 18, 5}, "한글명언"},
        {"Binary", std::string("\x00\xFF\x13\r\x80\n\x00\x01\x02", 9), 0, 1, {0, 0, 0, 0}, ""},
        {"AMegabyte", HugeCatalogue(), 0, 12, {1, 1, 1, 50}, "a"},
        {"LfOnly", "1\n30\n" + Utf8LfBody(), 1, 30, {1, 1, 1, 1}, "a"},
        {"Utf8ThousandEntries", EditorCatalogue(1000), 1, 30, {50, 1, 0, 1}, "속담 0"},
        {"Utf8WithByteOrderMark",
         "\xEF\xBB\xBF" + EditorCatalogue(3),
         1,
         30,
         {3, 1, 0, 1},
         "속담 0"},
    };
    for (const BadConfig& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(kConfigFileName);
        if (!c.bytes.empty()) {
            ASSERT_TRUE(ReplaceFile(kConfigFileName, c.bytes));
        }
        const std::string before = c.bytes.empty() ? std::string(kDefaultConfig) : c.bytes;
        ApplyConfig(ConfigData{});
        LoadConfig();
        EXPECT_EQ(g_bSound, c.nSound);
        EXPECT_EQ(g_nRepeat, c.nRepeat);
        const TextGroup* groups[] = {&g_shortKor, &g_shortEng, &g_longKor, &g_longEng};
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(groups[i]->lastIndex + 1, c.nListed[i]) << i;
        EXPECT_EQ(g_shortKor.lastIndex >= 0 ? Utf8(g_shortKor.titles[0]) : "", c.firstTitle);

        // Cancelled: byte for byte as before, and not written at all.
        QFile::remove(kConfigFileName);
        ASSERT_TRUE(SaveConfig());
        EXPECT_FALSE(QFile::exists(kConfigFileName));
        ASSERT_TRUE(ReplaceFile(kConfigFileName, before));

        g_bSound = c.nSound ? 0 : 1;
        g_nRepeat = 5;
        ASSERT_TRUE(SaveConfig());
        const std::string after = FileBytes();
        const std::string rest = before.substr(AfterSettingsLines(before));
        EXPECT_TRUE(after.ends_with(rest));
        EXPECT_EQ(AfterSettingsLines(after), after.size() - rest.size());
        std::string head = after.substr(0, after.size() - rest.size());
        std::erase_if(head, [](char ch) { return ch == '\r' || ch == '\n'; });
        EXPECT_EQ(head, before.substr(0, before.size() - WithoutBom(before).size()) +
                            std::to_string(g_bSound) + "5");
        const ConfigData reread = ParseConfig(after);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(reread.groups[i].lastIndex + 1, c.nListed[i]) << i;
        }
    }
}

TEST_F(ConfigFileTest, FolderThatCannotBeWrittenKeepsTheOldFile) {
    const std::string old = "1\r\n30\r\n" + Body();
    if (!MakeReadOnlyFolder("ro", old)) {
        GTEST_SKIP() << "no read-only folder can be made here";
    }
    QDir::setCurrent(m_dir.filePath("ro"));
    LoadConfig();
    g_nRepeat = 7;
    std::string reason;
    EXPECT_FALSE(SaveConfig(&reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(FileBytes(), old);
}

TEST_F(ConfigFileTest, FolderThatCannotBeWrittenRunsOnTheDefaults) {
    if (!MakeReadOnlyFolder("ro", "")) {
        GTEST_SKIP() << "no read-only folder can be made here";
    }
    QDir::setCurrent(m_dir.filePath("ro"));
    LoadConfig();
    EXPECT_FALSE(QFile::exists(kConfigFileName));
    EXPECT_EQ(g_bSound, 1);
    EXPECT_EQ(g_nRepeat, 30);
    EXPECT_EQ(g_longKor.lastIndex, 17);
}

TEST_F(ConfigFileTest, FullDiskKeepsTheOldFile) {
    if (!MountTmpfs("full", "size=16k")) {
        GTEST_SKIP() << "mounting a tmpfs is not allowed here";
    }
    QDir::setCurrent(m_mount);
    LoadConfig();
    {
        // Fill what is left of the disk.
        QFile filler(QStringLiteral("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(1024, 'x');
        while (filler.write(block) == block.size()) {
        }
    }
    g_nRepeat = 12345;
    std::string reason;
    EXPECT_FALSE(SaveConfig(&reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(FileBytes(), std::string(kDefaultConfig));
}

}  // namespace
