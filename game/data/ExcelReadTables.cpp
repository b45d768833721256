// The table readers: which sheet, which column feeds which field, and how each table ends.
#include <climits>
#include <cmath>
#include <map>

#include "game/data/DataTool.h"
#include "game/data/ExcelError.h"
#include "game/data/ExcelExtensions.h"
#include "game/data/ExcelRead.h"
#include "game/data/StringExtensions.h"

namespace game {
namespace {

using X = ExcelExtensions;
using End = ExcelRead::EndRule;

// An absent or empty text cell is accepted without a warning, unlike the number conversions. The
// lookup also makes this column the current one for a later Fail.
const std::string& Text(const ExcelRow& row, int c) { return X::Cell(row, c); }
// The cell holds a whole percentage: 35 becomes 0.35. A bad cell is logged and becomes 0.
float Percent(const ExcelRow& row, int c) { return static_cast<float>(X::ToInt(row, c)) / 100.0f; }
// Halves away from zero: 12.5 -> 13, -12.5 -> -13. A number too large for the field stops the bake: cast
// down it would come out as some other, maybe negative, price.
int RoundedFloat(const ExcelRow& row, int c) {
    // Rounding and the range test are done in double, where both int limits are exact; in float
    // the upper limit would round up to 2147483648 and let an overflowing value through.
    double v = std::round(static_cast<double>(X::ToFloat(row, c)));
    // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
    if (!(v >= INT32_MIN && v <= INT32_MAX))
        ExcelLocation::Current().Fail("the number '" + Text(row, c) + "' is too large for this column");
    return static_cast<int>(v);
}

// `idColumn`: the column holding the record's id, which must not repeat (the game looks records up by it);
// -1 for tables without one.
template <class T>
std::vector<T> Read(const std::string& filePath, int sheet, End end, T (*build)(const ExcelRow&, int),
                    int idColumn = -1) {
    std::vector<T> records;
    std::map<std::string, int> seen;  // id -> row
    ExcelRead::ForEachRow(filePath, sheet, end, [&](const ExcelRow& row, int position) {
        if (idColumn >= 0) {
            // Reading the id first makes its column current, so a duplicate is reported at the id
            // cell and before the record is built.
            const std::string& id = Text(row, idColumn);
            ExcelLocation& at = ExcelLocation::Current();
            // emplace leaves an existing entry alone, so the message names the first row that used
            // the id. Ids are compared as text, and repeated empty ids are let through. Rows are
            // 0-based here but 1-based in a spreadsheet, hence the + 1: row 4 of column 1 is shown
            // as B5.
            if (auto [it, added] = seen.emplace(id, at.row); !added && !id.empty())
                at.Fail("the id '" + id + "' is already used in row " + std::to_string(it->second) + " (" +
                        ExcelColumnName(idColumn) + std::to_string(it->second + 1) + ")");
        }
        records.push_back(build(row, position));
    });
    return records;
}

// "硬币,100,30%;粮票,5,05%": currency word, amount, and a rate from the first two characters of the third piece.
std::vector<MoyuAward> ReadMoyuAwards(const ExcelRow& row, int c) {
    std::vector<MoyuAward> awards;
    const std::string& text = Text(row, c);
    // An empty cell means no rewards and gives no warning.
    if (text.empty()) return awards;
    for (const std::string& entry : StringExtensions::Split(text, ';')) {
        if (entry.empty()) continue;  // a trailing ";"
        std::vector<std::string> pieces = StringExtensions::Split(entry, ',');
        // Fewer than three pieces would make the indexing below run past the end; pieces after the
        // third are ignored.
        if (pieces.size() < 3) ExcelLocation::Current().Fail("slacking reward '" + entry + "' needs word,amount,NN%");
        if (pieces[2].size() < 2)
            ExcelLocation::Current().Fail("slacking reward rate '" + pieces[2] + "' needs two digits, e.g. 05%");
        MoyuAward award;
        award.awardType = DataTool::StringToCurrency(pieces[0]);
        award.award = StringExtensions::ToInt(pieces[1]);
        // Only two characters are read: "30%" gives 0.30 and "05%" gives 0.05. A one-digit rate
        // therefore needs its leading zero, and two digits reach at most 0.99.
        award.rate = static_cast<float>(StringExtensions::ToInt(pieces[2].substr(0, 2))) / 100.0f;
        awards.push_back(award);
    }
    return awards;
}

}  // namespace

std::vector<RestaurantData> ExcelRead::GetRestaurant(const std::string& filePath) {
    // Blank rows may separate the levels, since they are skipped. The level in column 0 serves as
    // the id and must not repeat.
    return Read<RestaurantData>(filePath, 0, End::Skip, [](const ExcelRow& row, int) {
        RestaurantData d;
        d.level = X::ToInt(row, 0);
        d.name = Text(row, 1);
        d.icon = Text(row, 2);
        d.account = Percent(row, 3);
        d.offline = X::ToInt(row, 4);
        d.facilityScore = X::ToInt(row, 5);
        d.serveScore = X::ToInt(row, 6);
        d.foodScore = X::ToInt(row, 7);
        d.coin = X::ToInt(row, 8);
        d.food = X::ToInt(row, 9);
        d.rubishRate = Percent(row, 10);
        d.rubishCost = X::ToInt(row, 11);
        // An empty cell leaves the rates empty after a warning rather than stopping the read.
        d.seedRate = X::ToFloatArray(row, 12, ',').value_or(std::vector<float>{});
        return d;
    }, 0);
}

std::vector<DishData> ExcelRead::GetDish(const std::string& filePath) {
    // The first blank row ends this table. The id that must be unique is in column 1; the order
    // number in column 0 may repeat.
    return Read<DishData>(filePath, 1, End::Stop, [](const ExcelRow& row, int) {
        DishData d;
        d.order = X::ToInt(row, 0);
        d.id = Text(row, 1);
        d.name = Text(row, 2);
        d.describe = Text(row, 3);
        d.foodTypeStr = Text(row, 4);
        d.foodType = DataTool::StringToDish(d.foodTypeStr);
        d.dishSystemStr = Text(row, 5);
        d.dishSystem = DataTool::StringToDishSystem(d.dishSystemStr);
        d.level = X::ToInt(row, 6);
        d.buyPrice = X::ToInt(row, 7);
        // The loop below assigns by index, so the three arrays need their five entries first.
        d.scores.resize(5);
        d.upgradePrice.resize(5);
        d.soldPrice.resize(5);
        // From column 8 on, the columns go in threes. Level 0 takes sold price 8 and score 9;
        // level 1 takes upgrade price 10, sold price 11 and score 12; level 4 takes 19, 20 and 21,
        // just before the making time in 22.
        for (int i = 0; i < 5; ++i) {
            d.soldPrice[static_cast<size_t>(i)] = RoundedFloat(row, 8 + 3 * i);
            d.scores[static_cast<size_t>(i)] = X::ToInt(row, 9 + 3 * i);
            // Level 0 has no upgrade price: the formula would give column 7, which is the buying
            // price.
            if (i > 0) d.upgradePrice[static_cast<size_t>(i)] = X::ToInt(row, 7 + 3 * i);
        }
        d.makeTime = X::ToInt(row, 22);
        d.unlockCurrency = DataTool::StringToCurrency(Text(row, 23));
        d.unlockPrice = X::ToInt(row, 24);
        return d;
    }, 1);
}

std::vector<DecorationPartData> ExcelRead::GetDecorationPartData(const std::string& filePath) {
    // No id column is passed, so repeated rows are all kept.
    return Read<DecorationPartData>(filePath, 2, End::Skip, [](const ExcelRow& row, int) {
        DecorationPartData d;
        d.func = DataTool::StringToDecorationFunc(Text(row, 0));
        // A bad cell reads as 0 and so becomes slot -1.
        d.type = X::ToInt(row, 1) - 1;  // the sheet numbers slots from 1
        d.room = DataTool::StringToRoom(Text(row, 2));
        d.part = Text(row, 3);
        // Empty cells are kept, so there are ten entries and entry i comes from column 4 + i.
        for (int c = 4; c <= 13; ++c) d.decorationes.push_back(Text(row, c));
        return d;
    });
}

std::vector<DecorationData> ExcelRead::GetDecoration(const std::string& filePath) {
    return Read<DecorationData>(filePath, 3, End::Skip, [](const ExcelRow& row, int) {
        DecorationData d;
        d.id = Text(row, 0);
        d.name = Text(row, 1);
        d.unlock = Text(row, 2);
        d.unlockDescribe = Text(row, 3);
        d.currency = DataTool::StringToCurrency(Text(row, 4));
        d.price = X::ToInt(row, 5);
        d.room = DataTool::StringToRoom(Text(row, 6));
        d.part = Text(row, 7);
        // The score may be written with a fraction and is rounded to the nearest whole number.
        d.score = RoundedFloat(row, 8);
        d.describe = Text(row, 9);
        d.decorationFuncStr = Text(row, 10);
        d.decorationFunc = DataTool::StringToDecorationFunc(d.decorationFuncStr);
        d.funcValue = Percent(row, 11);
        d.icon = Text(row, 12);
        return d;
    }, 0);
}

std::vector<StaffData> ExcelRead::GetStaff(const std::string& filePath) {
    return Read<StaffData>(filePath, 4, End::Stop, [](const ExcelRow& row, int) {
        StaffData d;
        d.id = Text(row, 0);
        d.name = Text(row, 1);
        d.describe = Text(row, 2);
        d.room = DataTool::StringToRoom(Text(row, 3));
        d.type = Text(row, 4);
        d.duty = Text(row, 5);
        // "getType,price"; both pieces are needed.
        std::optional<std::vector<int>> getAndPrice = X::ToIntArray(row, 6, ',');
        // Unlike the optional arrays of other tables, a missing piece stops the read, because both
        // values are indexed right below. The null test comes first so that an empty cell is not
        // dereferenced.
        if (!getAndPrice || getAndPrice->size() < 2)
            ExcelLocation::Current().Fail("staff price '" + Text(row, 6) + "' needs getType,price");
        d.getType = (*getAndPrice)[0];
        d.price = (*getAndPrice)[1];
        d.speed = static_cast<float>(X::ToInt(row, 7));
        d.funcStr = Text(row, 8);
        d.func = DataTool::StringToDecorationFunc(d.funcStr);
        // Read as a float before dividing, so a fraction of a percent survives: 12.5 becomes
        // 0.125. The upgrade step in column 16 goes through Percent and is parsed as a whole
        // number.
        d.work = X::ToFloat(row, 9) / 100.0f;
        d.moyuTime = X::ToFloat(row, 10);
        d.moyuAwards = ReadMoyuAwards(row, 11);
        d.score = X::ToInt(row, 12);
        d.serveTime = X::ToInt(row, 13);
        d.upgradePrice = X::ToInt(row, 14);
        d.upgradeLevel = X::ToInt(row, 15);
        d.upgradeWorkLevel = Percent(row, 16);
        d.upgradeScoreLevel = X::ToInt(row, 17);
        d.icon = Text(row, 18);
        d.defaultCloth = Text(row, 19);
        d.cloth = Text(row, 20);
        d.typeIcon = X::ToInt(row, 21);
        return d;
    }, 0);
}

std::vector<GuestData> ExcelRead::GetGuest(const std::string& filePath) {
    // The id is also the key that ends the table, so a guest row without an id stops the read
    // there.
    return Read<GuestData>(filePath, 5, End::StopAtKey, [](const ExcelRow& row, int) {
        GuestData d;
        d.id = X::ToInt(row, 0);
        d.name = Text(row, 1);
        // An empty list is accepted after a warning, and the guest is still kept.
        d.orderNum = X::ToIntArray(row, 2, ',').value_or(std::vector<int>{});
        d.res = Text(row, 3);
        return d;
    }, 0);
}

std::vector<TaskData> ExcelRead::GetTask(const std::string& filePath) {
    // As with guests, an empty id cell ends the table, even if the rest of the row is filled.
    return Read<TaskData>(filePath, 6, End::StopAtKey, [](const ExcelRow& row, int) {
        TaskData d;
        d.id = X::ToInt(row, 0);
        d.describe = Text(row, 1);
        d.type = DataTool::StringToTaskType(Text(row, 2));
        d.target = Text(row, 3);
        d.currency = DataTool::StringToCurrency(Text(row, 4));
        d.currencyNum = X::ToInt(row, 5);
        return d;
    }, 0);
}

std::vector<OnLineData> ExcelRead::GetOnLineAward(const std::string& filePath) {
    // Only a fully blank row ends this table; an empty id cell alone does not.
    return Read<OnLineData>(filePath, 7, End::Stop, [](const ExcelRow& row, int) {
        OnLineData d;
        d.id = X::ToInt(row, 0);
        d.seconds = X::ToInt(row, 1);
        d.currency = DataTool::StringToCurrency(Text(row, 2));
        d.num = X::ToInt(row, 3);
        return d;
    }, 0);
}

std::vector<PayAwardData> ExcelRead::GetPayAward(const std::string& filePath) {
    return Read<PayAwardData>(filePath, 8, End::Stop, [](const ExcelRow& row, int position) {
        PayAwardData d;
        // The type is the row's place among the data rows, not a cell, so inserting or moving a
        // row changes the type of those after it.
        d.type = position;
        d.payStr = Text(row, 0);
        d.show = Text(row, 1);
        const std::string& amounts = Text(row, 2);
        std::vector<std::string> pieces = StringExtensions::Split(amounts, '+');
        // "100+50" gives coinNum 100 and foodNum 50. Both pieces must be there, and any after the
        // second are ignored.
        if (pieces.size() < 2) ExcelLocation::Current().Fail("gift-pack amounts '" + amounts + "' need coins+money");
        d.coinNum = StringExtensions::ToLong(pieces[0]);
        d.foodNum = StringExtensions::ToLong(pieces[1]);
        d.couldBuyTimes = X::ToInt(row, 3);
        d.getTime = X::ToInt(row, 4);
        d.itemId = X::ToInt(row, 5);
        // -1 and 0 in the sheet end up as the same item id.
        if (d.itemId == -1) d.itemId = 0;
        d.getType = X::ToInt(row, 6);
        d.popTimes = X::ToInt(row, 7);
        d.adTimes = X::ToInt(row, 8);
        return d;
    });
}

std::vector<ClothData> ExcelRead::GetCloth(const std::string& filePath) {
    // The outfit id must be unique, while several outfits may name the same staffId.
    return Read<ClothData>(filePath, 9, End::Stop, [](const ExcelRow& row, int) {
        ClothData d;
        d.id = Text(row, 0);
        d.staffId = Text(row, 1);
        d.icon = Text(row, 2);
        d.service = X::ToInt(row, 3);
        return d;
    }, 0);
}

std::vector<SignInData> ExcelRead::GetSignIn(const std::string& filePath) {
    return Read<SignInData>(filePath, 10, End::Stop, [](const ExcelRow& row, int position) {
        SignInData d;
        // The id counts data rows from 0, so row order matters. Column 0 is not read, though text
        // in it keeps a row from counting as blank.
        d.id = position;
        d.type = Text(row, 1);
        d.num = X::ToInt(row, 2);
        return d;
    });
}

std::vector<CropData> ExcelRead::GetCrop(const std::string& filePath) {
    // The end test and the duplicate test look at different cells: an empty needed level in column
    // 0 ends the table, while the id that must not repeat is in column 2.
    return Read<CropData>(filePath, 12, End::StopAtKey, [](const ExcelRow& row, int) {
        CropData d;
        d.needLevel = X::ToInt(row, 0);
        d.seedName = Text(row, 1);
        d.id = X::ToInt(row, 2);
        d.ripeTime = X::ToInt(row, 3);
        d.sold = X::ToInt(row, 4);
        d.award = X::ToInt(row, 5);
        return d;
    }, 2);
}

std::vector<LanguageData> ExcelRead::GetLanguageData(const std::string& filePath) {
    // Reads sheet 0, the same index as the restaurant table, so the two readers need different
    // workbooks. Keys are not checked for repeats; each row gives its own record.
    return Read<LanguageData>(filePath, 0, End::StopAtKey, [](const ExcelRow& row, int) {
        LanguageData d;
        d.key = Text(row, 0);
        d.sChinese = Text(row, 1);
        d.sEnglish = Text(row, 2);
        return d;
    });
}

}  // namespace game
