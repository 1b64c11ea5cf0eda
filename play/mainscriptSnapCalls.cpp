// Stand-ins for the round cycle's hand-overs until the round cycle is merged: the round hand-overs
// do nothing yet.
#include "play/mainscript.h"

void mainscript::NewRound() {}

void mainscript::OnDestroyedBallsEmpty() {}
