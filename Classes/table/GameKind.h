#pragma once

// The rule-set codes of the application's "gameKind". This program plays Guobiao only; the
// other codes choose the regional help text and the regional branches kept beside it.
enum GameKind : int { GAME_CHANGSHA = 0, GAME_SICHUAN = 1, GAME_ZHUANZHUAN = 2, GAME_HEBEI = 3, GAME_GUOBIAO = 4 };
