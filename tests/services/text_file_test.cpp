/*
 * Checks the text file format from both sides: the exact bytes that written items produce, and
 * what a reader makes of them. One table of items is written and read back twice, first one item
 * per line and then all on one line, so both layouts must give the same fields. Other tests feed
 * hand-made content to the reader, and the last ones cover files that cannot be opened or are
 * never closed. Output is read only after a successful Close, because until then the target file
 * keeps its old state.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/forms/text_file.h"
#include "support/temp_folder.h"

using test_support::TempFolder;

using forms::Empty;
using forms::InputFile;
using forms::InputItem;
using forms::OutputFile;
using Kind = forms::InputItem::Kind;

namespace {

struct FormCase {
    const char* name;
    forms::WriteItem item;
    const char* written;
};

TEST(WriteItems, EachItemHasItsClassicForm)
{
    // Quotes inside a string are not doubled. A single is written with the short decimal that
    // names it, 346.177, and not with the longer digits of its value as a double. Whole numbers
    // stay plain at 1000000 but take an exponent at 1e15, and negative zero loses its sign.
    const FormCase cases[] = {
        {"string", "Arial", "\"Arial\""},
        {"string with quote, not escaped", "say \"hi\"", "\"say \"hi\"\""},
        {"empty string", "", "\"\""},
        {"zero", 0, "0"},
        {"negative", -1, "-1"},
        {"colour", 16776960, "16776960"},
        {"fraction", 0.5, "0.5"},
        {"negative fraction", -2.25, "-2.25"},
        {"single", 346.177f, "346.177"},
        {"whole single", 12075.0f, "12075"},
        {"million has no exponent", 1000000.0, "1000000"},
        {"huge", 1e15, "1E+15"},
        {"negative zero", -0.0, "0"},
        {"true", true, "#TRUE#"},
        {"false", false, "#FALSE#"},
        {"empty item", Empty{}, ""},
    };
    for (const FormCase& c : cases)
        EXPECT_EQ(c.item.Text(), c.written) << c.name;
}

TEST(WriteItems, LineJoinsItemsWithCommasAndEndsWithCrLf)
{
    TempFolder folder;
    OutputFile out(folder.file("line"));
    ASSERT_TRUE(out.IsOpen());
    EXPECT_TRUE(out.Write("a", 1, Empty{}, true));
    EXPECT_TRUE(out.Write());
    EXPECT_TRUE(out.Print("plain text"));
    ASSERT_TRUE(out.Close());
    // The empty item leaves nothing between its two commas, Write without items gives a bare line
    // end, and Print adds no quotes.
    EXPECT_EQ(folder.read("line"), "\"a\",1,,#TRUE#\r\n\r\nplain text\r\n");
}

// What a reader must get back for each written value.
struct RoundTrip {
    const char* name;
    forms::WriteItem item;
    Kind kind;
    // Compared for strings and empty items; for booleans it only tells which value is expected,
    // and for numbers the number below is compared instead.
    std::string text;
    double number;
};

const std::vector<RoundTrip>& roundTrips()
{
    // Quotes decide the kind: "255" in quotes stays a string, and a quoted empty string is a
    // String while an item with nothing written is Empty, though both have empty text.
    static const std::vector<RoundTrip> cases = {
        {"string", "Arial", Kind::String, "Arial", 0},
        {"string with commas", "a, b, c", Kind::String, "a, b, c", 0},
        {"string with blanks at the ends", "  padded  ", Kind::String, "  padded  ", 0},
        {"empty string", "", Kind::String, "", 0},
        {"digits as string", "255", Kind::String, "255", 0},
        {"negative", -1, Kind::Number, "-1", -1},
        {"zero", 0, Kind::Number, "0", 0},
        {"colour", 16776960, Kind::Number, "16776960", 16776960},
        {"fraction", 0.5, Kind::Number, "0.5", 0.5},
        {"negative fraction", -0.125, Kind::Number, "-0.125", -0.125},
        {"single", 346.177f, Kind::Number, "346.177", 346.177},
        {"huge", 1e15, Kind::Number, "1E+15", 1e15},
        {"tiny", 1e-5, Kind::Number, "1E-05", 1e-5},
        {"true", true, Kind::Boolean, "#TRUE#", 0},
        {"false", false, Kind::Boolean, "#FALSE#", 0},
        {"empty", Empty{}, Kind::Empty, "", 0},
    };
    return cases;
}

void expectItem(const std::optional<InputItem>& got, const RoundTrip& c)
{
    ASSERT_TRUE(got.has_value()) << c.name;
    EXPECT_EQ(got->kind, c.kind) << c.name;
    if (c.kind == Kind::Number) {
        // The reader must give the double nearest to the decimal text, so the single 346.177f
        // comes back as exactly 346.177 and not as the widened float.
        EXPECT_EQ(got->number, c.number) << c.name;
    } else if (c.kind == Kind::Boolean) {
        EXPECT_EQ(got->boolean, c.text == "#TRUE#") << c.name;
    } else {
        EXPECT_EQ(got->text, c.text) << c.name;
    }
}

TEST(InputItems, ReadBackAsWrittenOneItemPerLine)
{
    TempFolder folder;
    OutputFile out(folder.file("items"));
    for (const RoundTrip& c : roundTrips())
        out.Write(c.item);
    ASSERT_TRUE(out.Close());

    InputFile in(folder.file("items"));
    ASSERT_TRUE(in.IsOpen());
    for (const RoundTrip& c : roundTrips())
        expectItem(in.Input(), c);
    // The last item is empty, so its line is a bare line end; it must still count as one field,
    // with nothing after it.
    EXPECT_TRUE(in.Eof());
    EXPECT_FALSE(in.Input().has_value());
}

TEST(InputItems, ReadBackAsWrittenAllOnOneLine)
{
    TempFolder folder;
    OutputFile out(folder.file("items"));
    // Comparing addresses finds the first item, the only one without a comma before it. This works
    // because the table is static and each loop sees the same elements.
    for (const RoundTrip& c : roundTrips())
        out.PrintRaw((&c == &roundTrips().front() ? "" : ",") + c.item.Text());
    // Ends the line right after the comma of the last, empty item, so the reader must find an
    // empty field between that comma and the line end.
    out.Print("");
    out.Write("next line");
    ASSERT_TRUE(out.Close());

    InputFile in(folder.file("items"));
    for (const RoundTrip& c : roundTrips())
        expectItem(in.Input(), c);
    std::string next;
    // Reading the following line correctly shows that no field was skipped or added before it.
    ASSERT_TRUE(in.Input(next));
    EXPECT_EQ(next, "next line");
}

TEST(InputItems, SinglesReadBackIntoSinglesExactly)
{
    // The range includes 0.1, which has no exact binary form, and 3.4e38, just below the largest
    // float, so neither rounding nor overflow may creep in between writing and reading.
    const float values[] = {346.177f, 205.142f, 0.1f, 12075.0f, -1.5e-3f, 3.4e38f};
    TempFolder folder;
    OutputFile out(folder.file("singles"));
    for (float v : values)
        out.Write(v);
    ASSERT_TRUE(out.Close());
    InputFile in(folder.file("singles"));
    for (float v : values) {
        float got = 0;
        EXPECT_TRUE(in.Input(got)) << v;
        EXPECT_EQ(got, v);
    }
}

struct ReadCase {
    const char* name;
    const char* content;
    std::vector<std::string> strings; // each field read into a string carrier
};

TEST(InputItems, ReadingRules)
{
    // A quote closes a string only where the field can end: in "AB"C" the one before C belongs to
    // the text and the one before the line end closes it. A string may run over line ends if a
    // closing quote follows later, as in "one CR LF two"; without one, "abc stops at its own line
    // end and 5 is the next field.
    const ReadCase cases[] = {
        {"unquoted number keeps its decimal text", "  42  \r\n", {"42"}},
        {"unquoted text loses blanks at both ends", "  hello world \r\n", {"hello world"}},
        {"empty line is an empty field", "\r\n\"x\"\r\n", {"", "x"}},
        {"LF line ends", "\"a\"\n7\n", {"a", "7"}},
        {"quote inside a string stays on its line", "\"AB\"C\"\r\n\"next\"\r\n", {"AB\"C", "next"}},
        {"quoted string across line ends", "\"one\r\ntwo\"\r\n3\r\n", {"one\r\ntwo", "3"}},
        {"missing closing quote ends at the line end", "\"abc\r\n5\r\n", {"abc", "5"}},
        {"empty fields between commas", "1,,\"b\"\r\n", {"1", "", "b"}},
        {"booleans into strings", "#TRUE#,#FALSE#\r\n", {"True", "False"}},
        {"blanks around a quoted field", "  \"q\"  ,x\r\n", {"q", "x"}},
        {"no line end after the last field", "\"last\"", {"last"}},
    };
    for (const ReadCase& c : cases) {
        TempFolder folder;
        folder.write("f", c.content);
        InputFile in(folder.file("f"));
        for (const std::string& expected : c.strings) {
            // A marker rather than an empty string, so that reading an empty field can be told
            // from leaving the carrier alone.
            std::string got = "untouched";
            EXPECT_TRUE(in.Input(got)) << c.name;
            EXPECT_EQ(got, expected) << c.name;
        }
        // A line end after the last field must not produce another, empty field.
        std::string after = "untouched";
        EXPECT_FALSE(in.Input(after)) << c.name << ": a field too many";
        EXPECT_EQ(after, "untouched") << c.name;
    }
}

TEST(InputItems, CarriersConvertOrStayUnchanged)
{
    TempFolder folder;
    // Eight fields, one per line, which the calls below take in this order. A field that fails to
    // convert is used up all the same: after 40000 is refused, the next call gets abc.
    folder.write("f", "\r\n2.5\r\n3.5\r\n40000\r\nabc\r\n#TRUE#\r\n\"255\"\r\n-7\r\n");
    InputFile in(folder.file("f"));

    double empty = 99;
    EXPECT_TRUE(in.Input(empty));
    EXPECT_EQ(empty, 0); // an empty line is 0 for a number carrier
    std::int16_t half = 0, otherHalf = 0, overflow = 1;
    EXPECT_TRUE(in.Input(half));
    EXPECT_EQ(half, 2); // half to even
    EXPECT_TRUE(in.Input(otherHalf));
    EXPECT_EQ(otherHalf, 4);
    // 40000 is above 32767, the largest 16-bit value, so the read fails and the carrier keeps its
    // 1.
    EXPECT_FALSE(in.Input(overflow));
    EXPECT_EQ(overflow, 1);
    std::int32_t notANumber = 5;
    EXPECT_FALSE(in.Input(notANumber));
    EXPECT_EQ(notANumber, 5);
    bool flag = false;
    EXPECT_TRUE(in.Input(flag));
    EXPECT_TRUE(flag);
    std::int32_t quotedNumber = 0;
    EXPECT_TRUE(in.Input(quotedNumber)); // a string carrier's text converts when applied
    EXPECT_EQ(quotedNumber, 255);
    float single = 0;
    EXPECT_TRUE(in.Input(single));
    EXPECT_EQ(single, -7.0f);
    // The file is used up here, and that too must leave the carrier as it was.
    EXPECT_FALSE(in.Input(single));
    EXPECT_EQ(single, -7.0f);
}

TEST(InputFileTest, LinesCharactersLengthAndEnd)
{
    TempFolder folder;
    // Mixes CR LF, a lone LF and a last line without an end: 4 + 3 + 2 = 9 bytes, and the length
    // counts the line ends.
    const std::string content = "ab\r\ncd\nef";
    folder.write("f", content);

    InputFile lines(folder.file("f"));
    EXPECT_EQ(lines.Lof(), static_cast<std::int64_t>(content.size()));
    EXPECT_EQ(lines.LineInput(), "ab");
    EXPECT_EQ(lines.LineInput(), "cd");
    EXPECT_FALSE(lines.Eof());
    EXPECT_EQ(lines.LineInput(), "ef");
    EXPECT_TRUE(lines.Eof());
    EXPECT_FALSE(lines.LineInput().has_value());

    InputFile chars(folder.file("f"));
    // Asking for 10 of the 9 characters must fail without moving the position, or the full read
    // below would come up short.
    EXPECT_FALSE(chars.InputChars(content.size() + 1).has_value()); // nothing used up
    EXPECT_EQ(chars.InputChars(static_cast<std::size_t>(chars.Lof())), content);
    EXPECT_TRUE(chars.Eof());

    EXPECT_EQ(forms::ReadWholeFile(folder.file("f")), content);
}

TEST(InputFileTest, MissingFileOrFolderFailsToOpen)
{
    TempFolder folder;
    InputFile missing;
    EXPECT_FALSE(missing.Open(folder.file("none")));
    EXPECT_FALSE(missing.LastError().empty());
    EXPECT_FALSE(missing.Input().has_value());
    InputFile aFolder;
    // On Linux a folder can be opened for reading and fails only at the first read, so Open has to
    // refuse it itself.
    EXPECT_FALSE(aFolder.Open(folder.path()));
    EXPECT_FALSE(forms::ReadWholeFile(folder.path()).has_value());
}

TEST(OutputFileTest, WholeTextAsOneQuotedItem)
{
    // A copy of a text that has line ends and quotes is written unchanged between two quotes.
    TempFolder folder;
    const std::string log = "K1ABC \"Bob\"\r\nG4XYZ, Ann\r\n";
    OutputFile out(folder.file("copy"));
    out.Write(log);
    ASSERT_TRUE(out.Close());
    EXPECT_EQ(folder.read("copy"), "\"" + log + "\"\r\n");
}

TEST(OutputFileTest, UnclosedFileLeavesTheOldOne)
{
    TempFolder folder;
    folder.write("state", "old");
    {
        OutputFile out(folder.file("state"));
        out.Write("new");
    }
    // Without Close, the destructor must drop the new text and keep the old file.
    EXPECT_EQ(folder.read("state"), "old");
    // A single entry also shows that no helper file is left beside it.
    EXPECT_EQ(folder.entryCount(), 1u);
}

TEST(OutputFileTest, FolderThatIsNotThereFailsAtOpen)
{
    TempFolder folder;
    OutputFile out;
    EXPECT_FALSE(out.Open(folder.file("no/such/file")));
    EXPECT_FALSE(out.LastError().empty());
    // After a failed open, writing and closing must report failure too, so a caller who checks
    // only Close still learns that nothing was saved.
    EXPECT_FALSE(out.Write("x"));
    EXPECT_FALSE(out.Close());
}

} // namespace
