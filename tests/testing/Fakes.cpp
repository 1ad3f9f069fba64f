#include "testing/Fakes.h"

#include <QFile>

void CTempWorkDir::Write(const std::string& name, const std::string& bytes) const {
    QFile file(m_dir.filePath(QString::fromStdString(name)));
    file.open(QIODevice::WriteOnly);
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}
