#pragma once
// The save file's bytes for a UserData, and back.
#include <string>
#include <string_view>

#include "game/kingdom/UserData.h"
#include "game/kingdom/save/GraphToUserData.h"

class SaveCodec {
public:
    static std::string Encode(const UserData& data);
    // Never throws and never trusts the bytes; a refusal comes with one reason.
    static UserDataReadResult Decode(std::string_view bytes);
};
