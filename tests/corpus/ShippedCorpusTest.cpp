#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <fstream>

#include "corpus/DrillCorpus.h"
#include "corpus/ShippedCorpus.h"
#include "keyboard/KeyLayout.h"
#include "testing/StrangeFiles.h"

// The adaptive drill reads every text of its language: one that is no file (a FIFO would
// keep it waiting for ever, /dev/zero fill the memory) is passed over, the others are read.
TEST(ShippedCorpusTest, TextsThatAreNoFilesArePassedOver) {
    QTemporaryDir dir;
    const QString old = QDir::currentPath();
    QDir::setCurrent(dir.path());
    std::ofstream("cat.nrg") << "the cat sat on a mat\n";
    ASSERT_TRUE(MakeStrangeFile(StrangeFile::Fifo, "fifo.nrg"));
    ASSERT_TRUE(MakeStrangeFile(StrangeFile::LinkToZero, "zero.nrg"));

    const DrillCorpus& corpus =
        ShippedCorpus(CKeyLayout::English(), {"fifo.nrg", "cat.nrg", "zero.nrg"});
    EXPECT_FALSE(corpus.keyOrder.empty());
    EXPECT_FALSE(corpus.words.empty());
    QDir::setCurrent(old);
}
