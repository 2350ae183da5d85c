#pragma once

#include <string>

namespace dolvane {

// How a file name's ending is read and how a name is shown in a message.

// What kind of file a name is, read from its ending, does not depend on the case of
// its letters: "X.PNG" ends in ".png" as "X.png" does.
bool hasEnding(const std::string& name, const std::string& ending);
// The name without the ending, when it ends so.
std::string withoutEnding(const std::string& name, const std::string& ending);

// Names reach the files as UTF-8, so a name in any other encoding would be read or
// written as another name: such a name is refused instead.
bool isUtf8(const std::string& bytes);
// Why such a name is refused, as the end of a message.
inline constexpr const char* kNotUtf8Name = "the name is not valid UTF-8, and only UTF-8 names can be read and written";

// The name between quotes, on one line whatever it holds: a control character shows
// as \n, \t, \r or \xHH, a byte that is no part of UTF-8 as \xHH, and the quote and
// the backslash as \" and \\, so the name can be told exactly.
std::string quotedName(const std::string& name, char quote = '"');
// The text with each control character shown as above and all else as it is: a
// message that stays on its one line.
std::string oneLine(const std::string& text);

}  // namespace dolvane
