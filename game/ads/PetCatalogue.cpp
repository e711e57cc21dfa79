/*
 * Finds pets in the fixed PETS table by id or picture, and records bought ids in the save. Both
 * lookups share one linear search and return pointers into the static table, which stay valid for
 * the whole run.
 */
#include "game/ads/PetCatalogue.h"

#include <algorithm>
#include <string>

namespace {

template <class Key>
const PetCatalogue::Pet* Find(Key key) {
    auto it = std::find_if(PetCatalogue::PETS.begin(), PetCatalogue::PETS.end(), key);
    return it == PetCatalogue::PETS.end() ? nullptr : &*it;
}

}  // namespace

const PetCatalogue::Pet* PetCatalogue::ById(std::string_view id) {
    return Find([id](const Pet& pet) { return pet.id == id; });
}

const PetCatalogue::Pet* PetCatalogue::ByImage(std::string_view image) {
    return Find([image](const Pet& pet) { return pet.image == image; });
}

bool PetCatalogue::Owns(const UserData& user, std::string_view id) {
    const auto& bought = user.boughtItems;
    // A save without a list owns nothing.
    return bought && std::find(bought->begin(), bought->end(), id) != bought->end();
}

void PetCatalogue::AddOwned(UserData& user, std::string_view id) {
    // The list may be absent until the first pet.
    if (!user.boughtItems) user.boughtItems.emplace();
    if (!Owns(user, id)) user.boughtItems->emplace_back(id);
}
