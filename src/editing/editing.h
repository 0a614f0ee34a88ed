// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/flex_piece.h"

struct EditingContext;
struct GeometryContext;
struct TrackType;

// The edits at CurNode. Each keeps the node graph consistent and tells the door what it
// changed and where placement is to be redone, which the view then places and shows; a refusal
// leaves the layout exactly as it was.

// Whether the piece can be laid at CurNode: without a current node it beeps, and without room
// for its nodes it says so. The window asks this before it asks anything else of the user.
bool ReadyToLay(EditingContext& state, const TrackType& type);

// Lays the piece at CurNode as a click in the track menu does: appended at an open end,
// otherwise inserted or changed by InsertMode. `flex` is the length and bend a flexible piece gets,
// asked of the user beforehand; other pieces leave it unused.
void LayPiece(EditingContext& state, TrackType* type, const FlexPiece& flex);

// Gives the open end CurNode the piece and moves CurNode to the piece's first far end.
void NewTrkEnd(GeometryContext& state, TrackType* type, const FlexPiece& flex);

// Puts the piece ahead of CurNode, which stays current and moves forward along it.
void NewTrkInsert(GeometryContext& state, TrackType* type, const FlexPiece& flex);

// Replaces CurNode's piece by one with at least as many ends and steps on along next[0].
void NewTrkChange(GeometryContext& state, TrackType* type, const FlexPiece& flex);

void DeletePiece(GeometryContext& state);

// Discards everything behind CurNode, which becomes an open end.
void CutBehind(GeometryContext& state);

// Exchanges the outgoing ends `first` and `first` + 1 of CurNode's piece.
void SwapEnds(GeometryContext& state, int first);

// Flips the hidden mark of CurNode's piece and steps on as the Up key does.
void ToggleHidden(GeometryContext& state);
