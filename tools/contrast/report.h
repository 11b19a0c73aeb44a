#pragma once
#include <string>
#include <vector>

#include "sight_check.h"
#include "text_check.h"

// The measurements as Markdown tables: each cell is the share of positions that reach the
// target and, after it, the contrast that 95 % of them reach.
std::string SightTable(const std::vector<TSightRow>& rows);
std::string TextTables(const std::vector<TTextRow>& rows);

// The targets a row misses, one line each; empty when every one is met.
std::vector<std::string> SightMisses(const std::vector<TSightRow>& rows);
std::vector<std::string> TextMisses(const std::vector<TTextRow>& rows);
