#pragma once
// The type and library names the save file uses. The writer writes these; the reader
// compares with the assembly qualifications taken out, so any library name or version reads.
#include <string_view>

#define VELLMORA_CORE_LIBRARY "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089"

struct SaveTypeNames {
    // The library of the game's own classes.
    static constexpr std::string_view GAME_LIBRARY = "Vellmora, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    // The platform's secondary system library, home of the queue.
    static constexpr std::string_view SYSTEM_LIBRARY =
        "System, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

    static constexpr std::string_view LIST_OF_STRING =
        "System.Collections.Generic.List`1[[System.String, " VELLMORA_CORE_LIBRARY "]]";
    static constexpr std::string_view LIST_OF_INT32 =
        "System.Collections.Generic.List`1[[System.Int32, " VELLMORA_CORE_LIBRARY "]]";
    static constexpr std::string_view QUEUE_OF_STRING =
        "System.Collections.Generic.Queue`1[[System.String, " VELLMORA_CORE_LIBRARY "]]";
    static constexpr std::string_view STRING_BOOL_MAP =
        "System.Collections.Generic.Dictionary`2[[System.String, " VELLMORA_CORE_LIBRARY
        "],"
        "[System.Boolean, " VELLMORA_CORE_LIBRARY "]]";
    static constexpr std::string_view STRING_BOOL_PAIR =
        "System.Collections.Generic.KeyValuePair`2[[System.String, " VELLMORA_CORE_LIBRARY
        "],"
        "[System.Boolean, " VELLMORA_CORE_LIBRARY "]]";
    static constexpr std::string_view STRING_BOOL_PAIR_ARRAY =
        "System.Collections.Generic.KeyValuePair`2[[System.String, " VELLMORA_CORE_LIBRARY
        "],"
        "[System.Boolean, " VELLMORA_CORE_LIBRARY "]][]";
    // The map comparer the game's format names, and the one Debian's Mono writes for it.
    static constexpr std::string_view STRING_COMPARER = "System.Collections.Generic.InternalStringComparer";
    static constexpr std::string_view GENERIC_STRING_COMPARER =
        "System.Collections.Generic.GenericEqualityComparer`1[[System.String, " VELLMORA_CORE_LIBRARY "]]";
};

#undef VELLMORA_CORE_LIBRARY
