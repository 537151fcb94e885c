#include "game/ModZelvo.h"

namespace ModZelvo {

void ResetToStart() {
  State = GameState{};
}

}  // namespace ModZelvo
