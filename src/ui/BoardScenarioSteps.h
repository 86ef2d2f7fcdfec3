#pragma once
// What scripted runs read of the dialog board as a player sees it:
//   board_covers          how many things on show the board lies over now: a round
//                         HUD button a finger can reach, a line of the nearby-ship
//                         list or of the message log (the step's note names them);
//                         0 with no board on show
//   board_hides           how many times the board on show hides a control a player
//                         acts on (a button, tab, row, text field, slider or scroll
//                         bar of the open page, alert, menu or map, a round HUD
//                         button) where a finger would otherwise reach it, or takes
//                         the taps aimed at one; a control counts once for each
//                         (the note names them, with their pages); 0 with no board
//   board_place_changed   how far, in window points, the board at rest stands from
//                         where `board-place-remember` found it (the largest shift
//                         of its left or top edge or its width); none while no
//                         board rests on the screen
//   board_at_rest         1 once the board has come to rest at its place, 0 while it
//                         slides, waits out of view or is gone
//   controls_moved        how far, in window points, the control that moved most
//                         since `controls-remember` stands from where it stood (its
//                         edges or size), of those still on show; the note names
//                         the ones that moved
//   board_over_map        how many of the things the galaxy map shows that a player
//                         reads the board on show lies over: the picked star's box,
//                         its pin and its name, the jump lines, the grid's numbers,
//                         the HUD's buttons over the map (the note names them)
//   map_moved             how far, in points, the galaxy map's view has moved since
//                         `map-remember`
// and the actions `board-place-remember`, which keeps the resting board's
// edges, `controls-remember`, which keeps where every control a finger
// reaches stands (a board on show taken out of the way), and `map-remember`,
// which keeps where the galaxy map's view stands.
class BoardScenarioSteps {
public:
    static void install();
};
