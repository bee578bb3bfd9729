#include "Game.h"

namespace quorbel {

Game::Game(GameWindow& window, RandomSource& random) : window_(window), random_(random) {
    for (const CategoryInfo& c : categories)
        boxes[index(c.category)].name = std::string(c.boxName);
}

} // namespace quorbel
