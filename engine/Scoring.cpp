// Committing a category: section totals, the total boxes, the end of the
// turn, the player's slots and, with two players, the card switch.

#include <type_traits>

#include "Game.h"
#include "Text.h"

namespace quorbel {

namespace {

// The number a total box shows; an empty box counts as 0. Kept to 16 bits.
std::uint16_t shown16(const TotalBox& b) {
    return b.empty() ? 0 : static_cast<std::uint16_t>(toNumber(b.text));
}

} // namespace

Committed Game::ScoreUpper(ScoreCategory c) {
    committed_ = {};
    ScoreBox& b = box(c);
    b.committed = true;
    yUTotalScore = static_cast<std::uint16_t>(yUTotalScore + toNumber(b.text));
    UpdateUpperTotals(); // ends the turn
    StoreUpperScores(c);
    b.open = false;
    committed_.turnEnded = true;
    if (pFinishedGame > 0) endGame();
    ShowPlayerCard();
#ifndef NDEBUG
    checkInvariant();
#endif
    return committed_;
}

Committed Game::ScoreLower(ScoreCategory c) {
    committed_ = {};
    box(c).committed = true;
    scoreLowerBy(c, toNumber(box(c).text));
    return committed_;
}

void Game::scoreLowerBy(ScoreCategory c, int points) {
    ScoreBox& b = box(c);
    b.committed = true;
    yLowerTotal = static_cast<std::uint16_t>(yLowerTotal + points);
    FinishTurn(); // ends the turn
    b.open = false;
    StoreLowerScores(c);
    committed_.turnEnded = true;
    if (pFinishedGame > 0) endGame();
    ShowPlayerCard();
#ifndef NDEBUG
    checkInvariant();
#endif
}

void Game::endGame() {
    committed_.gameEnd = gameEnd();
    // The offered upper total keeps its bonus, as the score counted it.
    aUTotal[finishingSlot()] = offeredUpperTotal();
}

std::size_t Game::finishingSlot() const { return pPlayer2.empty() ? 0 : 1; }

std::int16_t Game::offeredUpperTotal() const {
    const std::int16_t upper = aUTotal[finishingSlot()];
    if (edtUBonus.text.empty()) return upper;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(upper) + 35);
}

GameEnd Game::gameEnd() const {
    // A total not filled (-1) counts 0, any other its 16-bit pattern.
    const auto counted = [](std::int16_t total) {
        return total == -1 ? std::uint16_t{0} : static_cast<std::uint16_t>(total);
    };
    const std::size_t slot = finishingSlot();
    const std::int16_t upper = offeredUpperTotal();
    GameEnd end;
    end.player = slot == 0 ? pPlayer1 : pPlayer2;
    end.score = static_cast<std::uint16_t>(counted(upper) + counted(aLTotal[slot]));
    end.screen = resultScreen(pPlayer1, pPlayer2, pFinishedGame, edtGrandTotal.text);
    end.endsPlay = afterResult(pPlayer2, pFinishedGame, true) != AfterResult::Nothing;
    return end;
}

void Game::UpdateUpperTotals() {
    // Once earned the bonus stays until the totals are reset or reloaded.
    if (yUTotalScore >= 63) yBonus = 35;
    yUTotal = static_cast<std::uint16_t>(yBonus + yUTotalScore);
    edtUTotalScore.text = std::to_string(yUTotalScore);
    if (yBonus == 35) edtUBonus.text = "35";
    edtUTotal.text = std::to_string(yUTotalScore + yBonus);
    FinishTurn();
}

void Game::FinishTurn() {
    edtUpperTotal.text = edtUTotal.text; // empty while no upper category is committed
    edtLowerTotal.text = std::to_string(yLowerTotal);
    const std::uint16_t u = shown16(edtUpperTotal);
    const std::uint16_t l = shown16(edtLowerTotal);
    edtGrandTotal.text = std::to_string(u + l);

    // TurnNumber is still the turn just played: no notice follows the last one.
    if (!pPlayer2.empty() && TurnNumber < pMaxTurns) {
        const std::string& next = playerSlot() == 0 ? pPlayer2 : pPlayer1;
        window_.showReadyNotice(next);
    }

    ClearPreviews();
    DisableDice();
    NextTurn();
}

void Game::StoreUpperScores(ScoreCategory committed) {
    const auto s = static_cast<std::size_t>(playerSlot());
    // A text that does not convert ends the storing silently; the slots not
    // yet written keep their values.
    try {
        Slots<std::int8_t>* slots[] = {&aOne, &aTwo, &aThree, &aFour, &aFive, &aSix};
        if (info(committed).upper)
            (*slots[index(committed)])[s] =
                static_cast<std::int8_t>(toNumber(box(committed).text));
        if (!edtUTotalScore.empty())
            aTotalScore[s] = static_cast<std::int16_t>(toNumber(edtUTotalScore.text));
        if (!edtUBonus.empty()) aBonus[s] = static_cast<std::int8_t>(toNumber(edtUBonus.text));
        if (!edtUTotal.empty()) aTotal[s] = static_cast<std::int16_t>(toNumber(edtUTotal.text));
        if (!edtUpperTotal.empty()) aUTotal[s] = static_cast<std::int16_t>(yUTotalScore);
    } catch (const ConversionError&) {
    }
}

void Game::StoreLowerScores(ScoreCategory committed) {
    const auto s = static_cast<std::size_t>(playerSlot());
    const auto number = [&] { return toNumber(box(committed).text); };
    switch (committed) {
    case ScoreCategory::ThreeofKind: aThreeofKind[s] = static_cast<std::int8_t>(number()); break;
    case ScoreCategory::FourofKind: aFourofKind[s] = static_cast<std::int8_t>(number()); break;
    case ScoreCategory::FullHouse: aFullHouse[s] = static_cast<std::int8_t>(number()); break;
    case ScoreCategory::SmallStraight:
        aSmallStraight[s] = static_cast<std::int8_t>(number());
        break;
    case ScoreCategory::LargeStraight:
        aLargeStraight[s] = static_cast<std::int8_t>(number());
        break;
    case ScoreCategory::Quorbel: aQuorbel[s] = static_cast<std::int16_t>(number()); break;
    case ScoreCategory::Chance: aChance[s] = static_cast<std::int8_t>(number()); break;
    default: break; // an upper category stores nothing here
    }
    if (!edtLowerTotal.empty()) aLTotal[s] = static_cast<std::int16_t>(yLowerTotal);
    if (!edtGrandTotal.empty())
        aGrandTotal[s] = static_cast<std::int16_t>(toNumber(edtGrandTotal.text));
}

void Game::ShowPlayerCard() {
    if (pPlayer2.empty()) return; // solo play: one card, never switched

    ClearScoreBoxes();
    std::size_t s = 0;
    // The turn passes by slot, never by name: two players with equal names,
    // or a second name that begins with the first ("Ann", "Anna"), keep
    // their own cards.
    if (playerSlot() == 0) {
        playerOnTurn = 1;
        s = 1;
    } else {
        playerOnTurn = 0;
    }

    // A filled slot shows its number in black; an open one stays open.
    const auto showCategory = [&](ScoreCategory c, int slot) {
        ScoreBox& b = box(c);
        if (slot == -1) {
            b.open = true;
        } else {
            b.text = std::to_string(slot);
            b.committed = true;
        }
    };
    // A filled total slot shows in its box and reloads its running total.
    const auto showTotal = [](TotalBox& t, auto& running, int slot) {
        using Running = std::remove_reference_t<decltype(running)>;
        if (slot == -1) {
            running = 0;
        } else {
            t.text = std::to_string(slot);
            running = static_cast<Running>(slot);
        }
    };

    showCategory(ScoreCategory::One, aOne[s]);
    showCategory(ScoreCategory::Two, aTwo[s]);
    showCategory(ScoreCategory::Three, aThree[s]);
    showCategory(ScoreCategory::Four, aFour[s]);
    showCategory(ScoreCategory::Five, aFive[s]);
    showCategory(ScoreCategory::Six, aSix[s]);
    showTotal(edtUTotalScore, yUTotalScore, aTotalScore[s]);
    showTotal(edtUBonus, yBonus, aBonus[s]);
    showTotal(edtUTotal, yUTotal, aTotal[s]);
    showTotal(edtUpperTotal, yUpperTotal, aUTotal[s]);
    showCategory(ScoreCategory::ThreeofKind, aThreeofKind[s]);
    showCategory(ScoreCategory::FourofKind, aFourofKind[s]);
    showCategory(ScoreCategory::FullHouse, aFullHouse[s]);
    showCategory(ScoreCategory::SmallStraight, aSmallStraight[s]);
    showCategory(ScoreCategory::LargeStraight, aLargeStraight[s]);
    showCategory(ScoreCategory::Quorbel, aQuorbel[s]);
    showCategory(ScoreCategory::Chance, aChance[s]);
    showTotal(edtLowerTotal, yLowerTotal, aLTotal[s]);

    // The card's full total: the upper total with its bonus plus the lower
    // total, the number the next commit would show before adding its points.
    // aUTotal (in the hidden upper total box) lacks the bonus, so it is not used.
    if (aTotal[s] != -1 || aLTotal[s] != -1)
        edtGrandTotal.text = std::to_string(shown16(edtUTotal) + shown16(edtLowerTotal));
}

} // namespace quorbel
