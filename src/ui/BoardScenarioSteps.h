#pragma once
// What scripted runs read of the dialog board as a player sees it:
//   board_covers          how many things on show the board lies over now: the
//                         header of an open page, a round HUD button a finger can
//                         reach, a line of the nearby-ship list or of the message
//                         log (the step's note names them); 0 with no board on show
//   board_place_changed   how far, in window points, the board at rest stands from
//                         where `board-place-remember` found it (the largest shift
//                         of its left or top edge or its width; its height follows
//                         the line); none while no board rests on the screen
//   board_at_rest         1 once the board has come to rest at its place, 0 while it
//                         slides or is out of view
// and the action `board-place-remember`, which keeps the resting board's edges.
class BoardScenarioSteps {
public:
    static void install();
};
