// Reading and replacing files: only regular files, never more than asked for.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fstream>

#include "platform/File.h"
#include "testing/StrangeFiles.h"

namespace {

class FileTest : public ::testing::Test {
protected:
    std::string Path(const char* name) const { return m_dir.filePath(name).toStdString(); }
    std::string Write(const char* name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
        return Path(name);
    }

    QTemporaryDir m_dir;
};

struct ReadCase {
    const char* name;
    std::string path;
    size_t nMaxBytes;
    FileStatus status;
    std::string bytes;  // what was read, or what stays in place of it
};

TEST_F(FileTest, ReadsRegularFilesUpToTheirLimit) {
    const ReadCase cases[] = {
        {"Regular", Write("a.txt", "abc\n"), 100, FileStatus::Ok, "abc\n"},
        {"ExactlyTheLimit", Write("b.txt", "abcd"), 4, FileStatus::Ok, "abcd"},
        {"OneByteOver", Write("c.txt", "abcde"), 4, FileStatus::TooLarge, "(kept)"},
        {"Empty", Write("d.txt", ""), 4, FileStatus::Ok, ""},
        {"NoLimit", Write("e.txt", "abc"), SIZE_MAX, FileStatus::Ok, "abc"},
        {"Missing", Path("none.txt"), 4, FileStatus::Missing, "(kept)"},
        {"Folder", Path(""), 4, FileStatus::Unreadable, "(kept)"},
        // Says it is empty, yet holds more: the limit counts the bytes read.
        {"SizeSaysNothing", "/proc/self/status", 16, FileStatus::TooLarge, "(kept)"},
    };
    for (const ReadCase& c : cases) {
        std::string bytes = "(kept)";
        EXPECT_EQ(ReadWholeFile(c.path, bytes, c.nMaxBytes), c.status) << c.name;
        EXPECT_EQ(bytes, c.bytes) << c.name;
    }
}

// Neither waits nor reads: each is refused at once, and a save leaves it in place.
TEST_F(FileTest, AFifoOrADeviceIsNeitherReadNorReplaced) {
    for (const StrangeFile kind : kStrangeFiles) {
        const std::string path = Path(Name(kind));
        ASSERT_TRUE(MakeStrangeFile(kind, path)) << Name(kind);
        std::string bytes;
        EXPECT_EQ(ReadWholeFile(path, bytes), FileStatus::Unreadable) << Name(kind);
        EXPECT_TRUE(bytes.empty()) << Name(kind);
        if (kind == StrangeFile::Fifo) {  // a device is not written to, not even to try
            std::string reason;
            EXPECT_FALSE(ReplaceFile(path, "new", &reason));
            EXPECT_EQ(reason, path + " 파일이 일반 파일이 아니라서 쓰지 않았습니다.");
            struct stat info {};
            ASSERT_EQ(stat(path.c_str(), &info), 0);
            EXPECT_TRUE(S_ISFIFO(info.st_mode));
        }
    }
}

// An old file keeps its permissions, a link keeps pointing at the file, and nothing is left
// beside them.
TEST_F(FileTest, ReplacesARegularFileOrMakesANewOne) {
    const std::string old = Write("old.txt", "old");
    ASSERT_EQ(chmod(old.c_str(), 0640), 0);
    ASSERT_EQ(symlink(old.c_str(), Path("link.txt").c_str()), 0);
    for (const std::string& path : {old, Path("new.txt"), Path("link.txt")}) {
        ASSERT_TRUE(ReplaceFile(path, "fresh " + path)) << path;
        std::string bytes;
        ASSERT_EQ(ReadWholeFile(path, bytes), FileStatus::Ok);
        EXPECT_EQ(bytes, "fresh " + path);
    }
    struct stat info {};
    ASSERT_EQ(lstat(old.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    ASSERT_EQ(lstat(Path("link.txt").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::System),
              QStringList({"link.txt", "new.txt", "old.txt"}));
}

// What a save killed midway left is removed once it is old enough not to be another
// copy's save in progress; the learner's files of like names stay.
TEST_F(FileTest, LeftoversOfAKilledSaveAreRemoved) {
    const std::string old = Write("keydrill.txt.nrgs-save-Ab12Cd", "2 target 200\n");
    const std::string fresh = Write("keydrill.txt.nrgs-save-Zz9Yy8", "2 target 200\n");
    const std::string mine = Write("keydrill.txt.backup", "mine");
    const std::string other = Write("nrgs.cfg.nrgs-save-Ab12Cd", "1\r\n");
    for (const std::string& path : {old, mine, other}) {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
    }
    RemoveSaveLeftovers(Path("keydrill.txt"));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files),
              QStringList({"keydrill.txt.backup", "keydrill.txt.nrgs-save-Zz9Yy8",
                           "nrgs.cfg.nrgs-save-Ab12Cd"}));
}

}  // namespace
