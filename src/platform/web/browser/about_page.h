#pragma once

class TDIB;

// The about box as a dialog of the page: the same texts, pictures and links as the desktop's.
// Either picture may be missing; the page then leaves its place empty.
void ShowAboutPage(const TDIB* logo, const TDIB* portrait);
