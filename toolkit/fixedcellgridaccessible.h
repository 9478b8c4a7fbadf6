// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes assistive technology read a FixedCellGrid as the eye sees it: every cell
// where it is painted (the fixed ones in the views over the grid's edges) and
// headings as the headers of the columns and rows they name. Qt's own table
// reading knows nothing of those views: it reports the fixed cells as hidden
// and the room the views cover as numbered headers. Safe to call more than once.
void installStringGridAccessibility();
