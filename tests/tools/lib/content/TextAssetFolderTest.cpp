/*
 * Fills a scratch folder with small files and checks which of them an asset name leads to, through
 * Find, Resolver and Read, and how a folder that isn't there answers. Each file's text is the name
 * it was created under, so reading an asset also tells which file was chosen.
 */
#include "tools/lib/content/TextAssetFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(TextAssetFolder, FindsAnAssetByNameWithOrWithoutExtension) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path root = fs::path(testing::TempDir()) / ("text_assets_" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "sub");
    for (const char* name :
         {"Table_vi.txt", "Table_vi.tsv", "Plain", "Places.tsv", "Places.tsv.txt", "Two.tsv.txt", "sub/Deep.tsv"})
        std::ofstream(root / name) << name;

    TextAssetFolder folder(root);
    EXPECT_TRUE(folder.Exists());
    struct Case {
        const char* name;
        const char* file;  // nullptr: not found
    };
    const Case cases[] = {
        {"Table_vi", "Table_vi.tsv"},      // the first extension in name order
        {"Table_vi.txt", "Table_vi.txt"},  // an exact name
        {"Plain", "Plain"},
        {"Places.tsv", "Places.tsv"},  // exact wins over "Places.tsv" + ".txt"
        {"Places", "Places.tsv"},
        {"Two", nullptr},   // only one extension comes off
        {"Deep", nullptr},  // assets sit at the top of the folder
        {"table_vi", nullptr},
    };
    for (const Case& c : cases) {
        std::optional<fs::path> found = folder.Find(c.name);
        if (c.file == nullptr) {
            EXPECT_FALSE(found) << c.name;
        } else {
            ASSERT_TRUE(found) << c.name;
            EXPECT_EQ(found->filename(), c.file);
        }
    }
    // The text read is "Table_vi.tsv", so the resolver prefers the .tsv over the .txt just as Find
    // does.
    EXPECT_EQ(folder.Resolver()("Table_vi"), "Table_vi.tsv");
    EXPECT_EQ(folder.Read("Nothing"), std::nullopt);
    fs::remove_all(root);

    TextAssetFolder missing(root / "gone");
    EXPECT_FALSE(missing.Exists());
    EXPECT_FALSE(missing.Find("Table_vi"));
}

}  // namespace
