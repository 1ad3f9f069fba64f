// The working folder: where it is, and filling it without overwriting the learner's files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>

#include "platform/File.h"
#include "platform/WorkingFolder.h"

namespace {

// ASSERT_TRUE needs a function returning void, and a failure leaves only this helper, so the
// calling test carries on. An existing file is cut to nothing before the bytes go in, and its
// folder must already exist.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The marker text keeps a file that can't be opened apart from an empty one, so a comparison fails
// with a readable value.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

class WorkingFolderTest : public ::testing::Test {
protected:
    // The current directory belongs to the whole process and EnterWorkingFolder moves it. TearDown
    // runs before m_tmp is destroyed, so the temporary folder is no longer the current one when it
    // is removed.
    void SetUp() override { m_before = QDir::currentPath(); }
    void TearDown() override { QDir::setCurrent(m_before); }
    QTemporaryDir m_tmp;
    QString m_before;
};

TEST_F(WorkingFolderTest, ChosenThenNrgsHomeThenXdgDataHome) {
    qputenv("XDG_DATA_HOME", m_tmp.filePath("xdg").toUtf8());
    qunsetenv("NRGS_HOME");
    // Only the XDG path gets "/nrgs" added; NRGS_HOME and a chosen folder are taken as they stand.
    EXPECT_EQ(WorkingFolderPath(QString()), m_tmp.filePath("xdg") + "/nrgs");
    qputenv("NRGS_HOME", "/elsewhere");
    EXPECT_EQ(WorkingFolderPath(QString()), QStringLiteral("/elsewhere"));
    EXPECT_EQ(WorkingFolderPath(QStringLiteral("/chosen")), QStringLiteral("/chosen"));
    qunsetenv("NRGS_HOME");
    qunsetenv("XDG_DATA_HOME");
}

TEST_F(WorkingFolderTest, CreatesFillsAndEntersWithoutOverwriting) {
    const QString shipped = m_tmp.filePath("shipped"), work = m_tmp.filePath("a/b/nrgs");
    QDir().mkpath(shipped);
    Write(shipped + "/star.nrg", "shipped star");
    Write(shipped + "/click.wav", "shipped click");
    QDir().mkpath(work);
    Write(work + "/star.nrg", "my own star");

    QString reason;
    ASSERT_TRUE(EnterWorkingFolder(work, shipped, &reason));
    EXPECT_TRUE(reason.isEmpty());
    // currentPath may come back with symbolic links resolved, as when the temporary folder lies
    // behind one, so the expected path is made canonical too.
    EXPECT_EQ(QDir::currentPath(), QDir(work).canonicalPath());
    // The bare names resolve against the current directory, so these reads also show that the
    // folder was entered.
    EXPECT_EQ(Read("star.nrg"), QByteArray("my own star"));
    EXPECT_EQ(Read("click.wav"), QByteArray("shipped click"));

    // A second start finds everything in place and changes nothing.
    Write(work + "/click.wav", "changed");
    ASSERT_TRUE(EnterWorkingFolder(work, shipped, &reason));
    EXPECT_EQ(Read("click.wav"), QByteArray("changed"));
}

TEST_F(WorkingFolderTest, AFolderThatCannotBeMadeIsToldInKorean) {
    Write(m_tmp.filePath("file"), "x");
    QString reason;
    // A plain file stands where the parent folder would have to be, so creation fails whatever
    // rights the user running the test has.
    EXPECT_FALSE(EnterWorkingFolder(m_tmp.filePath("file/nrgs"), QString(), &reason));
    EXPECT_TRUE(reason.startsWith(QString::fromUtf8("작업 폴더 "))) << reason.toStdString();
    EXPECT_EQ(QDir::currentPath(), m_before);
}

// Errors with one remedy share a sentence: a full disk and a used-up quota, or the two permission
// errors. Only the fallback names the file, and it also serves 0, where no error code was set.
TEST(WriteFailureReasonTest, NamesTheCommonCausesAndTheFileOtherwise) {
    EXPECT_EQ(WriteFailureReason(ENOSPC, "nrgs.cfg"), "디스크에 남은 공간이 없습니다.");
    EXPECT_EQ(WriteFailureReason(EDQUOT, "nrgs.cfg"), "디스크에 남은 공간이 없습니다.");
    EXPECT_EQ(WriteFailureReason(EACCES, "nrgs.cfg"), "파일이나 폴더에 쓸 권한이 없습니다.");
    EXPECT_EQ(WriteFailureReason(EPERM, "nrgs.cfg"), "파일이나 폴더에 쓸 권한이 없습니다.");
    EXPECT_EQ(WriteFailureReason(EROFS, "nrgs.cfg"), "읽기 전용 디스크라 쓸 수 없습니다.");
    EXPECT_EQ(WriteFailureReason(EIO, "nrgs.cfg"), "nrgs.cfg 파일을 쓰는 중에 문제가 생겼습니다.");
    EXPECT_EQ(WriteFailureReason(0, "a.cfg"), "a.cfg 파일을 쓰는 중에 문제가 생겼습니다.");
}

}  // namespace
