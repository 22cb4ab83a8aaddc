// SPDX-License-Identifier: MIT
// The line reader over inputs that arrive in pieces of every size, with CRLF ends, a byte-order
// mark, lines over the limit and failing reads.

#include "line_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace tarvel::cli {
namespace {

constexpr std::size_t Limit = 8;
const std::string TooLong = "<too long>";
const std::string ReadFailed = "<read error>";

// Hands out `input` at most `piece` bytes a call, then fails with `error` if it is not 0.
class PiecewiseInput {
public:
    PiecewiseInput(std::string input, std::size_t piece, int error = 0)
        : input_(std::move(input)), piece_(piece), error_(error) {}

    std::ptrdiff_t operator()(char* buffer, std::size_t capacity) {
        largestAsk_ = std::max(largestAsk_, capacity);
        const std::size_t count = std::min({piece_, capacity, input_.size() - offset_});
        if (count == 0 && error_ != 0) {
            errno = error_;
            return -1;
        }
        std::memcpy(buffer, input_.data() + offset_, count);
        offset_ += count;
        return static_cast<std::ptrdiff_t>(count);
    }

    std::size_t LargestAsk() const { return largestAsk_; }

private:
    std::string input_;
    std::size_t piece_;
    int error_;
    std::size_t offset_ = 0;
    std::size_t largestAsk_ = 0;
};

// What the reader gives until the input ends: each line, or a mark for a line over the limit or a
// failed read.
std::vector<std::string> ReadAll(PiecewiseInput& input, std::size_t limit = Limit) {
    LineReader reader(
        [&input](char* buffer, std::size_t capacity) { return input(buffer, capacity); }, limit);
    std::vector<std::string> results;
    for (;;) {
        const LineReader::Result next = reader.Next();
        switch (next.status) {
        case LineReader::Status::Line:
            results.emplace_back(next.line);
            break;
        case LineReader::Status::TooLong:
            results.push_back(TooLong);
            break;
        case LineReader::Status::ReadError:
            EXPECT_EQ(reader.Error(), EIO);
            results.push_back(ReadFailed);
            return results;
        case LineReader::Status::End:
            return results;
        }
    }
}

struct ReaderCase {
    const char* name;
    std::string input;
    std::vector<std::string> lines;
    int error = 0;
};

class LineReaderTest : public ::testing::TestWithParam<ReaderCase> {};

// The same lines whether the input comes a byte at a time, in odd pieces or all at once.
TEST_P(LineReaderTest, GivesTheSameLinesInPiecesOfAnySize) {
    for (const std::size_t piece :
         {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7}, std::size_t{1} << 20}) {
        PiecewiseInput input(GetParam().input, piece, GetParam().error);
        EXPECT_EQ(ReadAll(input), GetParam().lines) << "pieces of " << piece;
    }
}

const std::string Bom = "\xef\xbb\xbf";

INSTANTIATE_TEST_SUITE_P(
    Inputs, LineReaderTest,
    ::testing::Values(
        ReaderCase{"LastLineWithoutNewline", "1|2\n3|4", {"1|2", "3|4"}},
        ReaderCase{"EmptyLinesKept", "\n\n5\n", {"", "", "5"}}, ReaderCase{"NothingAtAll", "", {}},
        ReaderCase{"OneCrOfACrlfEndStripped", "a\r\nb\r\r\nc\r", {"a", "b\r", "c"}},
        ReaderCase{"CrInsideKept", "a\rb\n", {"a\rb"}},
        ReaderCase{"ByteOrderMarkAtTheStartSkipped", Bom + "0|0\n", {"0|0"}},
        ReaderCase{"ByteOrderMarkAloneIsNoLine", Bom, {}},
        ReaderCase{"ByteOrderMarkLaterKept", "1\n" + Bom + "2\n", {"1", Bom + "2"}},
        ReaderCase{"PartOfAByteOrderMarkKept",
                   "\xef\xbb"
                   "1\n",
                   {"\xef\xbb"
                    "1"}},
        ReaderCase{"LineAtTheLimit", "12345678\n", {"12345678"}},
        ReaderCase{"LineAtTheLimitWithItsCr", "12345678\r\n", {"12345678"}},
        ReaderCase{"LineOneOverTheLimit", "123456789\nok\n", {TooLong, "ok"}},
        ReaderCase{"LongLineSkippedWhole",
                   std::string(1000, 'x') + "\nok\n" + std::string(9, 'y'),
                   {TooLong, "ok", TooLong}},
        ReaderCase{"LongLineWithAnotherCrStillTooLong", "12345678\r\r\n", {TooLong}},
        ReaderCase{"FailedReadAfterALine", "1\n", {"1", ReadFailed}, EIO},
        ReaderCase{"FailedReadDropsTheUnfinishedLine", "1\n2", {"1", ReadFailed}, EIO},
        ReaderCase{"FailedReadWhileSkipping", std::string(100, 'x'), {TooLong, ReadFailed}, EIO}),
    [](const ::testing::TestParamInfo<ReaderCase>& info) { return info.param.name; });

// Megabytes of one line pass through a buffer sized for the limit, not for the line.
TEST(LineReader, SkipsAnEndlessLineThroughAFixedBuffer) {
    PiecewiseInput input(std::string(16 << 20, '0') + "\n0|1\n", std::size_t{1} << 20);
    EXPECT_EQ(ReadAll(input, MaxRatingLineLength), (std::vector<std::string>{TooLong, "0|1"}));
    EXPECT_LE(input.LargestAsk(), 2 * MaxRatingLineLength + 2);
}

TEST(WithoutCarriageReturn, StripsOneTrailingCr) {
    EXPECT_EQ(WithoutCarriageReturn("0|1\r"), "0|1");
    EXPECT_EQ(WithoutCarriageReturn("0|1\r\r"), "0|1\r");
    EXPECT_EQ(WithoutCarriageReturn("0\r|1"), "0\r|1");
    EXPECT_EQ(WithoutCarriageReturn(""), "");
}

} // namespace
} // namespace tarvel::cli
