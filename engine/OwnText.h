#pragma once
// A text the learner brings (a file, or pasted): its language, its lines as the program
// stores practice texts (code page 949), the characters code page 949 cannot hold, and
// a file name for it. No widgets: the dialog that adds a text only binds these.
#include <QString>
#include <QStringView>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The largest text a learner may add: some seventy times the longest shipped text, and
/// small enough to be shown, checked and stored in a fraction of a second.
inline constexpr size_t kMaxOwnTextBytes = 1024 * 1024;

enum class TextLanguage { Korean, English, Unknown };

/// Korean when the text holds more Hangul letters than Latin ones, English when it holds
/// more Latin ones, Unknown when it holds neither (or as many of each).
TextLanguage GuessLanguage(QStringView text);
/// The same for practice lines in code page 949.
TextLanguage GuessLanguage(const std::vector<std::string>& lines);

/// A text file's bytes as text: UTF-8 or code page 949, a byte order mark dropped.
/// Nothing for bytes that are no text (they hold a NUL byte).
std::optional<QString> DecodeTextFile(std::string_view bytes);

/// Characters of one line of the learner's text that code page 949 cannot hold.
struct UncodableLine {
    int nLine;      ///< the line's number in the learner's text, from 1
    QString chars;  ///< each such character once, in the order they come
    bool operator==(const UncodableLine&) const = default;
};

struct OwnText {
    std::vector<std::string> lines;  ///< code page 949, ready to store
    std::vector<UncodableLine> uncodable;
};

/// The learner's text as practice lines: each line with something to type (tabs read as
/// spaces, blanks at either end dropped), characters code page 949 cannot hold left out
/// and listed. With nWrapBytes above 0 a line wider than that is split at word boundaries
/// as the text reader splits it.
OwnText MakeOwnText(QStringView text, size_t nWrapBytes);

/// The lines as a practice text file: UTF-8 with its byte order mark, which no reader can
/// take for code page 949 (as code page 949, many Hangul syllables are valid UTF-8 too); CR LF
/// between the lines, none after the last.
std::string OwnTextBytes(const std::vector<std::string>& lines);

/// The list of characters left out, line by line, for the learner to read.
QString UncodableList(const std::vector<UncodableLine>& uncodable);

/// A safe file name for a text of this title: its letters, digits and Hangul syllables
/// (others become '_'), at most 40 of them, with ".nrg"; "-2", "-3" ... before the
/// extension while taken(name) says the name is in use.
std::string OwnTextFileName(QStringView title,
                            const std::function<bool(const std::string&)>& taken);
