// How the rest of the game opens the mini-games: the street's two entrances and the kitchen's chef bubble.
//
//   OutDoor::Btn_Ballon -> MiniGameEntry::OpenBallon();   OutDoor::Btn_Maze -> MiniGameEntry::OpenMaze();
//   the chef bubble's tap -> MiniGameEntry::OpenPluck();
//
// The street games open from restaurant level index 2; below that the call shows the "dpdjts" tip instead.
#pragma once

namespace game {

class UIWindowBase;

namespace MiniGameEntry {

// The level index from which the street's games open.
inline constexpr int kUnlockLevel = 2;

// Whether the street's games are open at the current restaurant level.
bool IsUnlocked();
// The balloon-darts window, or the locked tip (returns nullptr then).
UIWindowBase* OpenBallon();
// The maze-ball window, or the locked tip (returns nullptr then).
UIWindowBase* OpenMaze();
// The hair-plucking window; no level check (the chef bubble only shows when the game is due).
UIWindowBase* OpenPluck();

}  // namespace MiniGameEntry
}  // namespace game
