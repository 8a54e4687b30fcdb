/*
 * Checks the values a new move record starts with, and that duplicate() gives a separate record of
 * the same class with its fields carried over. Castling and en passant records are copied beside a
 * plain one, because their extra squares would be lost if the copy were made as a plain move.
 */
#include "chess/rules/cgSimpleMove.h"

#include <gtest/gtest.h>

#include "chess/rules/cgCastlingMove.h"
#include "chess/rules/cgEnPassantMove.h"

namespace chess {
namespace {

TEST(cgSimpleMoveTest, NewRecordsStartClean) {
    const cgSimpleMove m(52, 36, 22);
    EXPECT_EQ(m.from, 52);
    EXPECT_EQ(m.to, 36);
    EXPECT_EQ(m.positionalVal, 22);
    EXPECT_EQ(m.capturedType, 0);
    EXPECT_EQ(m.val, 0);
    EXPECT_EQ(m.bestResponse, nullptr);
    EXPECT_FALSE(m.queened);
}

TEST(cgSimpleMoveTest, DuplicateKeepsTheClassAndEveryField) {
    const auto reply = std::make_shared<cgSimpleMove>(12, 28, 5);
    auto castling = std::make_shared<cgCastlingMove>(60, 62, 30, 63, 61);
    auto enPassant = std::make_shared<cgEnPassantMove>(28, 19, 127, 27);
    auto plain = std::make_shared<cgSimpleMove>(8, 0, 3);
    // Each value set here differs from what a new record holds (0, false, 0 and null), so a field
    // the copy leaves out shows up.
    plain->capturedType = -2;
    plain->queened = true;
    plain->val = -431;
    plain->bestResponse = reply;

    const cgMovePtr castlingCopy = castling->duplicate();
    const auto* c = dynamic_cast<const cgCastlingMove*>(castlingCopy.get());
    ASSERT_NE(c, nullptr);
    EXPECT_NE(castlingCopy, castling);
    EXPECT_EQ(c->secondFrom, 63);
    EXPECT_EQ(c->secondTo, 61);

    const cgMovePtr enPassantCopy = enPassant->duplicate();
    const auto* e = dynamic_cast<const cgEnPassantMove*>(enPassantCopy.get());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->attackingSquare, 27);

    const cgMovePtr plainCopy = plain->duplicate();
    // typeid must match exactly, whereas a dynamic_cast would also accept a class derived from
    // cgSimpleMove.
    EXPECT_EQ(typeid(*plainCopy), typeid(cgSimpleMove));
    EXPECT_EQ(plainCopy->capturedType, -2);
    EXPECT_TRUE(plainCopy->queened);
    EXPECT_EQ(plainCopy->val, -431);
    EXPECT_EQ(plainCopy->positionalVal, 3);
    EXPECT_EQ(plainCopy->bestResponse, reply);  // the reply record itself, not a copy
}

}  // namespace
}  // namespace chess
