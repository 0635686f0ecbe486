#pragma once
// The mouse buttons that reach the playfield's handler.

enum TMouseButton { mbLeft, mbRight, mbMiddle };
