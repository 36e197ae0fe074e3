/*
 * Defines the one shared hint flag, true when the process starts.
 */
#include "gameplay/MainMenuHint.h"

bool MainMenuHint::m_showHint = true;
