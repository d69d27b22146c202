/*
 * A message parses the reward text and adds the amount to the saved bank balance, capped at the
 * int maximum.
 */
#include "world/props/PDD.h"

#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "shell/save/DATA.h"
#include "shell/save/Price.h"
#include "shell/save/SavedKeys.h"

namespace game {

void PDD::Awake() {
  OnMessage("AddReward", [this] { AddReward(); });
}

void PDD::AddReward() {
  const std::optional<int> amount = Price::Parse(LevelNameParser);
  if (!amount) {
    engine::Log::Error("PDD: the reward text is not an amount; nothing is added");
    return;
  }
  // Summed in 64 bits: 2,147,483,000 + 10,000 would overflow an int, and here becomes
  // 2,147,483,647.
  const std::int64_t sum = static_cast<std::int64_t>(DATA::GetInt(SavedKeys::kBank)) + *amount;
  DATA::SetInt(SavedKeys::kBank, static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max())));
}

}  // namespace game
