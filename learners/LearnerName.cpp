#include "learners/LearnerName.h"

#include <algorithm>

namespace {

// Compatibility form and case folded: "Ａ", "a" and "A", or 한 typed as three jamo and as one
// syllable, are one name.
QString NameKey(const QString& name) {
    return name.normalized(QString::NormalizationForm_KC).toCaseFolded();
}

// A newline, a tab or any other control character would break the list's lines and could
// not be seen on the screen.
bool HasControl(const QString& name) {
    return std::any_of(name.begin(), name.end(), [](QChar c) {
        const auto category = c.category();
        return category == QChar::Other_Control || category == QChar::Separator_Line ||
               category == QChar::Separator_Paragraph || category == QChar::Other_Surrogate;
    });
}

}  // namespace

QString TidyLearnerName(const QString& typed) {
    return typed.normalized(QString::NormalizationForm_C).trimmed();
}

QString LearnerNameProblem(const QString& name, const QStringList& others) {
    if (name.trimmed().isEmpty()) return QString::fromUtf8("이름을 입력해 주십시오.");
    if (HasControl(name))
        return QString::fromUtf8("이름에는 줄바꿈이나 탭 같은 제어 문자를 쓸 수 없습니다.");
    if (name.contains(u'/') || name.contains(u'\\'))
        return QString::fromUtf8("이름에는 / 와 \\ 를 쓸 수 없습니다.");
    if (name.contains(QStringLiteral("..")))
        return QString::fromUtf8("이름에는 마침표 두 개(..)를 잇달아 쓸 수 없습니다.");
    const auto nLength = name.normalized(QString::NormalizationForm_C).toUcs4().size();
    if (nLength > kMaxLearnerNameLength)
        return QString::fromUtf8("이름은 %1자까지 쓸 수 있습니다. 지금은 %2자입니다.")
            .arg(kMaxLearnerNameLength)
            .arg(nLength);
    const auto same = std::find_if(others.begin(), others.end(), [&](const QString& other) {
        return SameLearnerName(name, other);
    });
    if (same != others.end())
        return QString::fromUtf8("'%1' 학습자가 이미 있습니다. 다른 이름을 써 주십시오.")
            .arg(*same);
    return {};
}

bool SameLearnerName(const QString& a, const QString& b) { return NameKey(a) == NameKey(b); }
