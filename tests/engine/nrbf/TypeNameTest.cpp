/*
 * Checks that WithoutAssemblies strips the assembly part from each bracketed type argument of a
 * .NET type name and leaves all other text as it stands.
 */
#include <gtest/gtest.h>

#include "engine/nrbf/TypeName.h"

using engine::nrbf::WithoutAssemblies;

TEST(TypeName, TakesOutAssemblyQualificationsAtEveryDepth) {
    // In the nested case the cut happens twice: ", mscorlib" goes inside Inner's brackets, then ",
    // OtherLib, Version=1.0" after them, while the brackets themselves stay. The last two rows pin
    // malformed names, which come back unchanged.
    const struct {
        const char* written;
        const char* bare;
    } cases[] = {
        {"UserData", "UserData"},
        {"System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
         "PublicKeyToken=b77a5c561934e089]]",
         "System.Collections.Generic.List`1[[System.String]]"},
        {"System.Collections.Generic.Dictionary`2[[System.String, mscorlib],[System.Boolean, System.Private.CoreLib, "
         "Version=8.0.0.0]]",
         "System.Collections.Generic.Dictionary`2[[System.String],[System.Boolean]]"},
        {"System.Collections.Generic.KeyValuePair`2[[System.String, A],[System.Boolean, B]][]",
         "System.Collections.Generic.KeyValuePair`2[[System.String],[System.Boolean]][]"},
        {"Outer`1[[Inner`1[[System.Int32, mscorlib]], OtherLib, Version=1.0]]", "Outer`1[[Inner`1[[System.Int32]]]]"},
        {"odd,,name", "odd,,name"},  // commas with no closing bracket are part of the name
        {"]],[", "]],["},
    };
    for (const auto& c : cases) EXPECT_EQ(WithoutAssemblies(c.written), c.bare) << c.written;
}
