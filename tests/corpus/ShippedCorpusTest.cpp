#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <fstream>

#include "app/nrgs.h"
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
    const TextGroup saved[] = {g_shortEng, g_longEng};
    g_shortEng = {};
    g_shortEng.lastIndex = 1;
    g_shortEng.files[0] = "fifo.nrg";
    g_shortEng.files[1] = "cat.nrg";
    g_longEng = {};
    g_longEng.files[0] = "zero.nrg";

    const DrillCorpus& corpus = ShippedCorpus(CKeyLayout::English());
    EXPECT_FALSE(corpus.keyOrder.empty());
    EXPECT_FALSE(corpus.words.empty());

    g_shortEng = saved[0];
    g_longEng = saved[1];
    QDir::setCurrent(old);
}
