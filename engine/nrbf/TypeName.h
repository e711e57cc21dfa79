#pragma once
// Type names as the stream writes them. Generic arguments carry assembly-qualified names
// ("List`1[[System.String, mscorlib, Version=4.0.0.0, ...]]"); readers that must not depend
// on library names or versions compare them with the qualifications taken out.
#include <string>
#include <string_view>

namespace engine::nrbf {

// "List`1[[System.String, mscorlib, ...]]" gives "List`1[[System.String]]". Linear, and safe
// on any text.
std::string WithoutAssemblies(std::string_view typeName);

}  // namespace engine::nrbf
