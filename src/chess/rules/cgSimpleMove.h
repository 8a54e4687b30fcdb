#pragma once
// A move record: origin, destination and the bookkeeping the board writes into
// it when the move is played. Records are shared: the board's history and the
// caller's lists hold the same object, so both see capturedType and queened.
#include <cstdint>
#include <memory>
#include <vector>

namespace chess {

class cgSimpleMove;
using cgMovePtr = std::shared_ptr<cgSimpleMove>;
using cgMoveList = std::vector<cgMovePtr>;

class cgSimpleMove {
public:
    cgSimpleMove(uint8_t fromp, uint8_t top, int8_t posVal);
    virtual ~cgSimpleMove() = default;

    // A new record of the same concrete class with every field copied;
    // bestResponse still points to the same reply record.
    virtual cgMovePtr duplicate() const;

    uint8_t from;
    uint8_t to;
    int8_t capturedType = 0;
    int8_t positionalVal;
    int32_t val = 0;
    cgMovePtr bestResponse;
    bool queened = false;

protected:
    void copyFieldsTo(cgSimpleMove& copy) const;
};

}  // namespace chess
