// Model registry: load order, lookups by bare type name and their error text; the singleton slot.
#include "game/core/DataManager.h"
#include "game/core/StartupError.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "game/core/Singleton.h"

using namespace game;

namespace {

std::vector<std::string> g_loads;

// Stand-ins for the real models: each later one reads an earlier one while loading, as the game's do.
class Decoration : public Modle {
public:
    std::vector<int> records;
    void Init() override {
        g_loads.push_back("Decoration");
        records = {101, 102};
    }
};

class DecorationPart : public Modle {
public:
    int initialDecoration = 0;
    void Init() override {
        g_loads.push_back("DecorationPart");
        // at(0) throws on an empty vector, so loading this model before Decoration fails instead
        // of storing a wrong value.
        initialDecoration = DataManager::GetModle<Decoration>()->records.at(0);
    }
};

class Staff : public Modle {
public:
    bool loaded = false;
    void Init() override {
        g_loads.push_back("Staff");
        loaded = true;
    }
};

class Cloth : public Modle {
public:
    // Taken from Staff's flag, not from its mere presence: GetModle also finds a registered model
    // whose Init has not run.
    bool sawStaffLoaded = false;
    void Init() override {
        g_loads.push_back("Cloth");
        sawStaffLoaded = DataManager::GetModle<Staff>()->loaded;
    }
};

class Broken : public Modle {
public:
    void Init() override {
        g_loads.push_back("Broken");
        throw std::runtime_error("bad record set");
    }
};

class Pinned : public Modle {
public:
    // Replaces the name taken from the type, so this class is looked up and reported as D_Task.
    static constexpr const char* kName = "D_Task";
    void Init() override {}
};

class Unregistered : public Modle {
public:
    void Init() override {}
};

class DataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataManager::Clear();
        g_loads.clear();
    }
    void TearDown() override { DataManager::Clear(); }
};

TEST_F(DataManagerTest, ModelsLoadInRegistrationOrderAndSeeTheModelsBeforeThem) {
    // Not alphabetical on purpose: the registry must keep insertion order.
    DataManager::AddModle<Decoration>();
    DataManager::AddModle<DecorationPart>();
    DataManager::AddModle<Staff>();
    DataManager::AddModle<Cloth>();
    DataManager::LoadData();
    EXPECT_EQ(g_loads, (std::vector<std::string>{"Decoration", "DecorationPart", "Staff", "Cloth"}));
    EXPECT_EQ(DataManager::ModleNames(), g_loads);
    EXPECT_EQ(DataManager::GetModle<DecorationPart>()->initialDecoration, 101);
    EXPECT_TRUE(DataManager::GetModle<Cloth>()->sawStaffLoaded);
}

TEST_F(DataManagerTest, GetModleOfAnUnregisteredTypeThrowsWithTheBareName) {
    DataManager::AddModle<Staff>();
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; it lets one
        // table call GetModle with different template arguments.
        void (*get)();
        const char* message;
    } cases[] = {
        {"class in a namespace", [] { DataManager::GetModle<Unregistered>(); },
         "modle not exist ->>Unregistered"},
        {"pinned name", [] { DataManager::GetModle<Pinned>(); }, "modle not exist ->>D_Task"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.get();
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST_F(DataManagerTest, RegisteringANameTwiceIsAnErrorAndKeepsTheFirst) {
    Staff* first = DataManager::AddModle<Staff>();
    EXPECT_THROW(DataManager::AddModle<Staff>(), std::logic_error);
    EXPECT_EQ(DataManager::GetModle<Staff>(), first);
    EXPECT_EQ(DataManager::ModleNames().size(), 1u);
}

TEST_F(DataManagerTest, AModelThatFailsToLoadStopsTheLoadNamingTheModelAndTheCause) {
    DataManager::AddModle<Broken>();
    DataManager::AddModle<Staff>();
    try {
        DataManager::LoadData();
        ADD_FAILURE() << "a model without its records loaded";
    } catch (const StartupError& e) {
        // LoadData turns the model's runtime_error into a StartupError built from a fixed prefix,
        // the model name and the original text.
        EXPECT_STREQ(e.what(), "modle init error ->>Broken bad record set");
    }
    EXPECT_EQ(g_loads, (std::vector<std::string>{"Broken"})) << "nothing runs on after the broken table";
}

TEST(TypeNameTest, BareNamesDropNamespacesButKeepTemplateArguments) {
    EXPECT_EQ(TypeNameOf<Staff>(), "Staff");
    EXPECT_EQ(TypeNameOf<Pinned>(), "D_Task");
    // Only the leading namespace goes: std:: before vector is dropped, while std::allocator inside
    // the brackets keeps its own.
    EXPECT_EQ(TypeNameOf<std::vector<int>>(), "vector<int, std::allocator<int> >");
}

// The static made counts constructions across all objects and value belongs to one, so together
// they tell a kept object from a new one.
struct Counted {
    static inline int made = 0;
    Counted() { ++made; }
    int value = 0;
};

TEST(SingletonTest, CreatesOnFirstUseAndReturnsTheSameObject) {
    Singleton<Counted>::ResetInst();
    Counted::made = 0;
    EXPECT_FALSE(Singleton<Counted>::HasInst());
    Singleton<Counted>::Inst().value = 7;
    EXPECT_EQ(Singleton<Counted>::Inst().value, 7);
    EXPECT_EQ(Counted::made, 1);
    Singleton<Counted>::ResetInst();
    // The 7 is gone because Inst builds a fresh object after the reset, which is the second
    // construction.
    EXPECT_EQ(Singleton<Counted>::Inst().value, 0);
    EXPECT_EQ(Counted::made, 2);
}

}  // namespace
