// The outbox keeps what is not yet on the server across a restart, each id once.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ClassTesting.h"
#include "class/Outbox.h"

TEST(OutboxTest, KeepsRecordsUntilTheServerHasThem) {
    QTemporaryDir dir(ClassTempTemplate());
    const QString path = dir.filePath(QStringLiteral("outbox.db"));
    ClassRecord drill = Sentence(QStringLiteral("하늘"), 0, 5);
    drill.strKind = QStringLiteral("drill");
    drill.strKeys = QStringLiteral("asdfjkl;");
    drill.strLabel = QStringLiteral(";l");
    const std::vector<ClassRecord> records = {Sentence(QStringLiteral("하늘"), 210), drill,
                                              Sentence(QStringLiteral("하늘"), 230, 9)};
    {
        COutbox outbox(path);
        ASSERT_TRUE(outbox.IsOpen()) << outbox.Problem().toStdString();
        for (const ClassRecord& record : records) EXPECT_TRUE(outbox.Add(record));
        EXPECT_TRUE(outbox.Add(records[0]));  // the same id again
    }
    COutbox reopened(path);
    EXPECT_EQ(reopened.Oldest(10), records);
    EXPECT_TRUE(reopened.Remove({records[0]}));
    EXPECT_TRUE(reopened.SetAside(records[1], QStringLiteral("refused")));
    EXPECT_EQ(reopened.Oldest(10), std::vector<ClassRecord>{records[2]});
    EXPECT_EQ(reopened.SetAsideCount(), 1);
}

TEST(OutboxTest, AFolderThatCannotBeWrittenIsTold) {
    COutbox outbox(QStringLiteral("/proc/nrgs-no-such/outbox.db"));
    EXPECT_FALSE(outbox.IsOpen());
    EXPECT_FALSE(outbox.Problem().isEmpty());
}
