// The baker: turns the sources in assets/ into the game's data, one stage at a time.
//
//     bake STAGE ASSETS_DIR DATA_DIR

#include <cstdio>
#include <exception>
#include <string>

#include <fmt/core.h>

#include "bake/stage.h"

int main(int argc, char** argv) {
    using namespace plume::bake;
    if (argc != 4) {
        std::string names;
        for (const Stage& stage : Stages()) names += fmt::format(" {}", stage.name);
        fmt::print(stderr, "usage: bake STAGE ASSETS_DIR DATA_DIR\nstages:{}\n", names);
        return 2;
    }
    const Stage* stage = FindStage(argv[1]);
    if (!stage) {
        fmt::print(stderr, "bake: there is no stage \"{}\"\n", argv[1]);
        return 2;
    }
    try {
        stage->run({argv[2], argv[3]});
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake {}: {}\n", stage->name, error.what());
        return 1;
    }
    return 0;
}
