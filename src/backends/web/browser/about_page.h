#pragma once

class TDIB;

// The about box as a dialog of the page, the game's picture of it; the page answers
// zop_dialog_closed(id) when the player closes it. An empty picture gets the layout's stand-in.
void ShowAboutPage(const TDIB& logo, const TDIB& portrait, int id);
