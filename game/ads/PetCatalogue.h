#pragma once
// The five pets: the shop sells them and the reward bar offers them. A pet is saved by its id
// and shown by its picture, and an offer names only the picture, so both go through here.
#include <array>
#include <cstdint>
#include <string_view>

#include "game/kingdom/UserData.h"

class PetCatalogue {
public:
    struct Pet {
        std::string_view id;       // the shop's item id, kept in the save
        std::string_view image;    // the picture it is shown by
        std::string_view nameKey;  // its name in the text table
        std::int32_t price;        // in diamonds
    };

    static constexpr std::array<Pet, 5> PETS{{
        {"meocon", "MeoCon", "PetName1", 200},
        {"hamster", "Hamster", "PetName2", 300},
        {"chocon", "PetCho", "PetName3", 300},
        {"dragonden", "PetDragon", "PetName4", 500},
        {"acquy", "AcQuy3", "PetName5", 700},
    }};

    // Null for an id or picture that is no pet's.
    static const Pet* ById(std::string_view id);
    static const Pet* ByImage(std::string_view image);

    static bool Owns(const UserData& user, std::string_view id);
    // Recorded once, however often it is bought or won; the caller saves.
    static void AddOwned(UserData& user, std::string_view id);
};
