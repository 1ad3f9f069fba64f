#include "corpus/SetFallback.h"

#include "keyboard/KeyLayout.h"

namespace {

// A set built on many keys names this many of them and counts the rest.
constexpr qsizetype kNamedKeys = 8;

QStringList Legends(const CKeyLayout& layout, const std::string& keys) {
    QStringList legends;
    for (const char key : keys) legends.push_back(layout.Legend(key));
    return legends;
}

QString KeyList(const QStringList& legends) {
    if (legends.size() <= kNamedKeys) return legends.join(' ');
    return QString::fromUtf8("%1 외 %2개")
        .arg(legends.mid(0, kNamedKeys).join(' '))
        .arg(legends.size() - kNamedKeys);
}

// Whether the subject particle after a key's name is 이 (its name ends in a consonant: every
// consonant jamo, and English l, m, n, r) rather than 가.
bool TakesI(const QString& legend) {
    if (legend.isEmpty()) return false;
    const char16_t ch = legend.back().toLower().unicode();
    if (ch >= 0x3131 && ch <= 0x314E) return true;
    return ch == 'l' || ch == 'm' || ch == 'n' || ch == 'r';
}

}  // namespace

SetFallback FallbackOf(const QString& name, size_t nWords, const std::optional<QString>& basis) {
    if (basis && basis->isEmpty()) {
        return {EFallback::Replace,
                QString::fromUtf8("%1: 아직 글쇠 연습을 하지 않아 자주 쓰는 낱말로 연습합니다.")
                    .arg(name)};
    }
    const QString on = basis ? QString::fromUtf8(" (%1)").arg(*basis) : QString();
    if (nWords == 0) {
        return {
            EFallback::Replace,
            QString::fromUtf8("%1%2: 아직 낱말이 없어 자주 쓰는 낱말로 연습합니다.").arg(name, on)};
    }
    if (nWords < kMinSetWords) {
        return {EFallback::Fill,
                QString::fromUtf8("%1%2: 아직 낱말이 %3개뿐이라 자주 쓰는 낱말을 섞어 연습합니다.")
                    .arg(name, on)
                    .arg(nWords)};
    }
    return {EFallback::None, basis ? QString::fromUtf8("%1: %2").arg(name, *basis) : QString()};
}

QString RichInBasis(const CKeyLayout& layout, const std::string& keys) {
    if (keys.empty()) return {};
    const QStringList legends = Legends(layout, keys);
    return QString::fromUtf8("%1%2 많은 낱말")
        .arg(KeyList(legends), QString::fromUtf8(TakesI(legends.back()) ? "이" : "가"));
}

QString OnlyKeysBasis(const CKeyLayout& layout, const std::string& keys) {
    if (keys.empty()) return {};
    return QString::fromUtf8("%1 글쇠만 쓰는 낱말").arg(KeyList(Legends(layout, keys)));
}
