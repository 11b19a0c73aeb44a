#pragma once
#include <string>

#include "scene.h"

// The bitmap font's three styles over every background: a strip per background with the
// display's labels in the plain style, numbers and a name in the shadowed style, and titles in
// the shimmer style in the colours the screens give them.
bool WriteStyleSheet(TScene& scene, const std::string& path);
