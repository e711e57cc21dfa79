// vellmora-content: the tables as the game reads them, and what is wrong with them.
#include <iostream>
#include <string>
#include <vector>

#include "tools/lib/content/ContentCommand.h"

int main(int argc, char** argv) {
    return ContentCommand::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
