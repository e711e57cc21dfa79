#include "engine/nrbf/TypeName.h"

namespace engine::nrbf {

std::string WithoutAssemblies(std::string_view typeName) {
    std::string out;
    out.reserve(typeName.size());
    std::size_t i = 0;
    std::size_t close = 0;  // the first bracket at or after i, found once per stretch
    bool closeKnown = false;
    while (i < typeName.size()) {
        char c = typeName[i];
        if (c == ',') {
            // An assembly qualification runs from its comma to the bracket that closes the
            // argument, with no bracket inside; a comma between arguments is followed by '['.
            if (!closeKnown || close < i) {
                close = typeName.find_first_of("[]", i);
                closeKnown = true;
            }
            if (close != std::string_view::npos && typeName[close] == ']') {
                i = close;
                continue;
            }
        }
        out.push_back(c);
        ++i;
    }
    return out;
}

}  // namespace engine::nrbf
