#pragma once
// Persian (and any bidirectional) text built at run time must be shaped and
// reordered before it is drawn: Arabic letters are joined into their
// presentation forms and each line is put into display (left-to-right screen)
// order. Texts stored in the data are already in that form and are drawn as
// they are, never passed through here a second time.
#include <string>
#include <string_view>

namespace engine {

// Each '\n'-separated paragraph is handled on its own. The base direction of a
// paragraph follows its first strong letter; with none it is right-to-left.
std::u32string ShapeForDisplay(std::u32string_view logical);
std::string ShapeForDisplay(std::string_view logicalUtf8);

}  // namespace engine
