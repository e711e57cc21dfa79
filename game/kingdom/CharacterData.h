#pragma once
// A row of the character table: who asks the questions.
#include <string>

struct CharacterData {
    std::string codeName;
    std::string characterRealName;
    std::string titleName;
};
