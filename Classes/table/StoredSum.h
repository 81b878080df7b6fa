#pragma once

// A sum that ends in a stored integer (a seat's coins, the hands played) is taken in 64 bits and
// held at the integer's limits instead of wrapping; a sum held there is logged once, naming what
// it counts ("金币", "局数").
namespace StoredSum {

int add(int stored, int amount, const char* what);

}  // namespace StoredSum
