#include "text/line_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "base/fatal_error.h"
#include "text/text_arena.h"

namespace quillstem {
namespace {

using namespace std::string_view_literals;

// Keeps every call apart, so that tests can see how the writer buffers.
class RecordingSink : public ByteSink {
 public:
  bool Write(std::string_view bytes) override {
    calls.emplace_back(bytes);
    return true;
  }
  std::string All() const {
    std::string all;
    for (const std::string& call : calls) all += call;
    return all;
  }
  std::vector<std::string> calls;
};

class RefusingSink : public ByteSink {
 public:
  bool Write(std::string_view) override {
    ++calls;
    return false;
  }
  int calls = 0;
};

std::string Written(void (*write)(LineWriter&)) {
  RecordingSink sink;
  {
    LineWriter writer(sink);
    write(writer);
    writer.Flush();
  }
  return sink.All();
}

TEST(LineWriterTest, EmptyLineIsJustCrLf) {
  EXPECT_EQ(Written([](LineWriter& w) { w.WriteLine(""); }), "\r\n");
  EXPECT_EQ(Written([](LineWriter& w) { w.WriteLine(); }), "\r\n");
}

TEST(LineWriterTest, PiecesAreJoinedIntoOneLine) {
  EXPECT_EQ(Written([](LineWriter& w) {
              w.WriteLine("\tFunction ", "", "Foo", ":", "Int");
              w.WriteLine("Public");
            }),
            "\tFunction Foo:Int\r\nPublic\r\n");
}

TEST(LineWriterTest, EveryCodeComesOutAsItsByte) {
  std::string bytes;
  for (int byte = 0; byte < 256; ++byte) bytes.push_back(static_cast<char>(byte));
  RecordingSink sink;
  LineWriter writer(sink);
  writer.WriteLine(bytes);
  writer.Flush();
  EXPECT_EQ(sink.All(), bytes + "\r\n");
}

TEST(LineWriterTest, ALineBuiltPieceByPiece) {
  EXPECT_EQ(Written([](LineWriter& w) {
              w.Put("a").Put("").Put("bc");
              w.EndLine();
              w.EndLine();
            }),
            "abc\r\n\r\n");
}

// A parameter list can be megabytes long: pieces larger than the buffer, and
// pieces that straddle its end, must arrive whole and in order.
TEST(LineWriterTest, PiecesLargerThanTheBufferArriveWhole) {
  std::string huge(300000, 'x');
  for (std::size_t i = 0; i < huge.size(); i += 7) huge[i] = static_cast<char>('a' + i % 26);
  RecordingSink sink;
  std::string expected;
  {
    LineWriter writer(sink);
    for (int i = 0; i < 3; ++i) {
      writer.Put("<").Put(huge).Put(">").EndLine();
      expected += "<" + huge + ">\r\n";
    }
    writer.Flush();
  }
  EXPECT_EQ(sink.All(), expected);
}

TEST(LineWriterTest, BuffersManyLinesIntoFewWrites) {
  RecordingSink sink;
  LineWriter writer(sink);
  for (int i = 0; i < 100; ++i) writer.WriteLine("line");
  writer.Flush();
  EXPECT_LT(sink.calls.size(), 10u);
  std::string expected;
  for (int i = 0; i < 100; ++i) expected += "line\r\n";
  EXPECT_EQ(sink.All(), expected);
}

TEST(LineWriterTest, LargeOutputArrivesWholeAndInOrder) {
  RecordingSink sink;
  std::string expected;
  {
    LineWriter writer(sink);
    for (int i = 0; i < 50000; ++i) {
      const std::string number = std::to_string(i);
      writer.WriteLine(Text(number.begin(), number.end()));
      expected += number + "\r\n";
    }
    writer.Flush();
  }
  EXPECT_EQ(sink.All(), expected);
  EXPECT_LT(sink.calls.size(), 1000u);
}

TEST(LineWriterTest, FlushWithNothingBufferedWritesNothing) {
  RecordingSink sink;
  LineWriter writer(sink);
  writer.Flush();
  EXPECT_TRUE(sink.calls.empty());
}

TEST(LineWriterTest, DestructionHandsOverWhatIsStillBuffered) {
  RecordingSink sink;
  {
    LineWriter writer(sink);
    writer.WriteLine("last");
  }
  EXPECT_EQ(sink.All(), "last\r\n");
}

TEST(LineWriterTest, RefusedFlushIsFatal) {
  RefusingSink sink;
  LineWriter writer(sink);
  writer.WriteLine("line");
  try {
    writer.Flush();
    FAIL() << "a refused write passed silently";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.message(), "Error writing to stream");
  }
  EXPECT_EQ(sink.calls, 1);
}

// Lines go to the sink only once enough of them are buffered; the refusal must
// still surface from the WriteLine that hands them over.
TEST(LineWriterTest, RefusedBufferedLinesAreFatal) {
  RefusingSink sink;
  LineWriter writer(sink);
  try {
    for (int i = 0; i < 1000000; ++i) writer.WriteLine("line");
    FAIL() << "a refused write passed silently";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.message(), "Error writing to stream");
  }
  EXPECT_EQ(sink.calls, 1);
}

// A text with kCopyPadding readable bytes after it, for PaddedText pieces.
class Padded {
 public:
  explicit Padded(std::string_view text) : text_(texts_.Keep({text})) {}
  PaddedText piece() const { return text_; }

 private:
  TextArena texts_;
  PaddedText text_;
};

// Every kind of piece comes out as its own bytes, whatever its length: the
// bytes a padded text is copied with past its end are never written out.
TEST(LineWriterTest, EveryKindOfPieceComesOutAsItsBytes) {
  for (std::size_t size = 0; size <= 70; ++size) {
    SCOPED_TRACE(size);
    std::string text(size, 'a');
    for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + i % 26);
    const Padded padded(text);
    RecordingSink sink;
    LineWriter writer(sink);
    writer.Put("<", padded.piece(), '|', text, '>', padded.piece());
    writer.EndLine();
    writer.Flush();
    EXPECT_EQ(sink.All(), "<" + text + "|" + text + ">" + text + "\r\n");
  }
}

// A literal without its end and a joined text are copied as whole blocks
// and keep only their own codes: what follows overwrites the rest, in the
// buffer's room and across a flush alike.
TEST(LineWriterTest, PiecesCopiedAsLargerBlocksKeepOnlyTheirCodes) {
  static constexpr char kShort[] = "if (qs_";
  static constexpr char kLong[] = "\");\r\n\r\n\t\tif (0123456789abcdef0123456789qs_";
  constexpr PaddedJoin<48> kJoined({"BBDECL typedef ", "int", " (__stdcall *"});
  for (std::size_t before : {std::size_t{0}, LineWriter::kBufferSize - 20}) {
    for (std::size_t dropped = 0; dropped <= 3; ++dropped) {
      SCOPED_TRACE(testing::Message() << before << " codes before, " << dropped << " dropped");
      const std::string filler(before, '.');
      RecordingSink sink;
      LineWriter writer(sink);
      writer.Put(filler, LiteralWithoutEnd{kShort, dropped}, "F", LiteralWithoutEnd{kLong, dropped}, "G",
                 kJoined.Block(), "H");
      writer.Flush();
      const std::string shortKept(kShort, sizeof kShort - 1 - dropped);
      const std::string longKept(kLong, sizeof kLong - 1 - dropped);
      EXPECT_EQ(sink.All(), filler + shortKept + "F" + longKept + "G" + "BBDECL typedef int (__stdcall *H");
    }
  }
}

// Literals of more than 32 bytes are copied in 16-byte blocks, the last one
// overlapping the one before.
TEST(LineWriterTest, LongLiteralsArriveWhole) {
  EXPECT_EQ(Written([](LineWriter& w) {
              w.Put("0123456789abcdef0");
              w.Put("0123456789abcdef0123456789abcdef0");
              w.Put("0123456789abcdef0123456789abcdef0123456789abcde");
              w.Put("0123456789abcdef0123456789abcdef0123456789abcdef");
              w.WriteLine("0123456789abcdef0123456789abcdef0123456789abcdef0");
            }),
            "0123456789abcdef0"
            "0123456789abcdef0123456789abcdef0"
            "0123456789abcdef0123456789abcdef0123456789abcde"
            "0123456789abcdef0123456789abcdef0123456789abcdef"
            "0123456789abcdef0123456789abcdef0123456789abcdef0\r\n");
}

// A line whose bound fits the buffer's room is put there with one test; one
// whose bound does not is put piece by piece, flushing on the way. The bytes
// are the same either way.
TEST(LineWriterTest, PutLineTakesTheRoomWhereItsBoundFits) {
  RecordingSink sink;
  int inRoom = 0;
  int pieceByPiece = 0;
  const auto put = [&](auto& out) {
    if constexpr (std::is_same_v<std::decay_t<decltype(out)>, LineWriter::Cursor>) {
      ++inRoom;
    } else {
      ++pieceByPiece;
    }
    out.Put("0123456789");
  };
  {
    LineWriter writer(sink);
    writer.Put(std::string(LineWriter::kBufferSize - 20, 'x'));
    writer.PutLine(10, put);
    EXPECT_TRUE(sink.calls.empty());
    writer.PutLine(11, put);
    writer.Flush();
  }
  EXPECT_EQ(inRoom, 1);
  EXPECT_EQ(pieceByPiece, 1);
  EXPECT_EQ(sink.All(), std::string(LineWriter::kBufferSize - 20, 'x') + "01234567890123456789");
}

// A writer whose small buffer has filled up as many bytes as the large one
// holds goes on with the large one: the sink gets the small buffer's bytes
// that many times, then the large one's at a time, every byte in order.
TEST(LineWriterTest, OutputsOfManyBuffersMakeWayForALargerOne) {
  constexpr std::size_t kSmallFlushes = LineWriter::kLargeBufferSize / LineWriter::kBufferSize;
  RecordingSink sink;
  std::string expected;
  {
    LineWriter writer(sink);
    for (std::size_t i = 0; expected.size() < 3 * LineWriter::kLargeBufferSize + 7; ++i) {
      const std::string line = "line " + std::to_string(i);
      writer.WriteLine(line);
      expected += line + "\r\n";
    }
    writer.Flush();
  }
  ASSERT_EQ(sink.calls.size(), kSmallFlushes + 3);
  for (std::size_t i = 0; i < kSmallFlushes; ++i) EXPECT_EQ(sink.calls[i].size(), LineWriter::kBufferSize) << i;
  EXPECT_EQ(sink.calls[kSmallFlushes].size(), LineWriter::kLargeBufferSize);
  EXPECT_EQ(sink.calls[kSmallFlushes + 1].size(), LineWriter::kLargeBufferSize);
  EXPECT_EQ(sink.All(), expected);
}

// What a line put in the room puts is kept once it returns, and none of it
// when it throws.
TEST(LineWriterTest, PutLineKeepsNothingOfAThrowingWriteInTheRoom) {
  RecordingSink sink;
  {
    LineWriter writer(sink);
    writer.Put("kept ");
    writer.PutLine(16, [](auto& out) { out.Put("also ", 'k', "ept"); });
    try {
      writer.PutLine(16, [](auto& out) {
        out.Put("lost");
        throw FatalError(TextView("stop"));
      });
      ADD_FAILURE() << "the write did not throw";
    } catch (const FatalError& error) {
      EXPECT_EQ(error.message(), "stop");
    }
    writer.EndLine();
    writer.Flush();
  }
  EXPECT_EQ(sink.All(), "kept also kept\r\n");
}

}  // namespace
}  // namespace quillstem
