/*
 * Drives the simulated remote config through its whole cycle: a fetch reads JSON from a served
 * file, activation makes the fetched values readable, and the save folder keeps them for a later
 * run. Answers arrive while the engine steps, so the fixture's helpers step until the callback has
 * run and return an empty optional if it never does. A value also tells its source: remote,
 * default, or static for a key that is known nowhere. Failures are scripted through the driver or
 * provoked with bad files on disk.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "platform/firebase/RemoteConfig.h"
#include "platform/testing/PlatformDriver.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

class RemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folders have to exist first: an output file stream does not create directories, and
        // Serve would then write nothing without a sign of it.
        std::filesystem::create_directories(folder_ / "data");
        std::filesystem::create_directories(folder_ / "save");
        remote().SetDataFolder(folder_ / "data");
        remote().SetSaveFolder(folder_ / "save");
        // A time-out of 2000 ms and a minimum interval of 0, so that several fetches in one test
        // are not throttled.
        RemoteConfig::Current().SetConfigSettingsAsync({2000, 0});
    }

    SimulatedRemoteConfig& remote() { return driver_.RemoteConfig(); }

    void Serve(const std::string& folder, const std::string& text) {
        // Replaces what the folder served before; the temporary stream closes at the end of the
        // statement, so the next fetch sees the full text.
        std::ofstream(folder_ / folder / SimulatedRemoteConfig::SERVER_FILE) << text;
    }

    // Fetches with a cache age of zero and steps until it answers (or gives up after 10 s).
    std::optional<FetchTaskEnd> Fetch() {
        std::optional<FetchTaskEnd> end;
        RemoteConfig::Current().FetchAsync(std::chrono::milliseconds(0), [&](FetchTaskEnd e) { end = e; });
        for (int frame = 0; frame < 600 && !end; ++frame) engine_.Step();
        return end;
    }

    // Waits like Fetch. True means that newly fetched values became active, false that there was
    // nothing new, and an empty optional that no answer came within 600 frames.
    std::optional<bool> Activate() {
        std::optional<bool> activated;
        RemoteConfig::Current().ActivateAsync([&](bool a) { activated = a; });
        for (int frame = 0; frame < 600 && !activated; ++frame) engine_.Step();
        return activated;
    }

    engine::Engine engine_;
    PlatformDriver driver_;
    vestique_test::TempFolder temp_;
    // Built from temp_, so it must be declared after it.
    const std::filesystem::path folder_ = temp_.Path();
};

TEST_F(RemoteConfigTest, DefaultsKeepTheirTextAndReadAsTypes) {
    bool done = false;
    RemoteConfig::Current().SetDefaultsAsync({{"interval_between_interstitial", 5.0},
                                              {"wait_addition_retry_load_ad", 0.5},
                                              {"max_retry_load_ad", std::int64_t{10}},
                                              {"use_collapsible_banner", false},
                                              {"banner_type", std::string("Adaptive")}},
                                             [&] { done = true; });
    EXPECT_FALSE(done);
    engine_.Step();
    EXPECT_TRUE(done);
    const IRemoteConfig& config = RemoteConfig::Current();
    // A default given as 5.0 can be read as the whole number 5, while 0.5 keeps its text and
    // throws when read as a whole number instead of being rounded.
    EXPECT_EQ(config.GetValue("interval_between_interstitial").LongValue(), 5);
    EXPECT_EQ(config.GetValue("wait_addition_retry_load_ad").StringValue(), "0.5");
    EXPECT_THROW(config.GetValue("wait_addition_retry_load_ad").LongValue(), std::invalid_argument);
    EXPECT_DOUBLE_EQ(config.GetValue("wait_addition_retry_load_ad").DoubleValue(), 0.5);
    EXPECT_FALSE(config.GetValue("use_collapsible_banner").BooleanValue());
    EXPECT_THROW(config.GetValue("banner_type").BooleanValue(), std::invalid_argument);
    EXPECT_EQ(config.GetValue("banner_type").Source(), ValueSource::DefaultValue);
    // A key known nowhere reads as nothing, without throwing.
    const ConfigValue unknown = config.GetValue("no_such_key");
    EXPECT_EQ(unknown.Source(), ValueSource::StaticValue);
    EXPECT_EQ(unknown.LongValue(), 0);
    EXPECT_FALSE(unknown.BooleanValue());
    EXPECT_EQ(unknown.StringValue(), "");
}

TEST_F(RemoteConfigTest, TextReadings) {
    // An empty optional means that the reading must throw. "1" and "0" read both as numbers and as
    // flags, "45" only as a number, and "TRUE" only as a flag. The last row is beyond the 64-bit
    // maximum of about 9.2e18 and throws rather than being cut down to it. Empty text throws as
    // well, unlike an unknown key, which reads as 0 and false.
    const struct {
        const char* text;
        std::optional<std::int64_t> whole;
        std::optional<bool> flag;
    } cases[] = {{"45", 45, std::nullopt}, {"-3", -3, std::nullopt}, {"+7", 7, std::nullopt},
                 {"45.5", std::nullopt, std::nullopt}, {"", std::nullopt, std::nullopt},
                 {"1", 1, true}, {"0", 0, false}, {"TRUE", std::nullopt, true}, {"off", std::nullopt, false},
                 {"99999999999999999999", std::nullopt, std::nullopt}};
    for (const auto& c : cases) {
        const ConfigValue value(c.text, ValueSource::RemoteValue);
        if (c.whole) {
            EXPECT_EQ(value.LongValue(), *c.whole) << c.text;
        } else {
            EXPECT_THROW(value.LongValue(), std::invalid_argument) << c.text;
        }
        if (c.flag) {
            EXPECT_EQ(value.BooleanValue(), *c.flag) << c.text;
        } else {
            EXPECT_THROW(value.BooleanValue(), std::invalid_argument) << c.text;
        }
    }
}

TEST_F(RemoteConfigTest, FetchedValuesBecomeActiveOnlyWhenActivated) {
    Serve("data", R"({"interval_between_interstitial": 45, "admob_key": {"banner_id": "b-1"}, "use_collapsible_banner": true})");
    RemoteConfig::Current().SetDefaultsAsync({{"interval_between_interstitial", 5.0}}, {});
    remote().ScriptFetch({0.5});
    const double start = engine::Time::RealtimeExact();
    EXPECT_EQ(Fetch(), FetchTaskEnd::Completed);
    // Engine time, not wall time: the scripted half second passes through the frames that Fetch
    // steps.
    EXPECT_GE(engine::Time::RealtimeExact() - start, 0.5);
    EXPECT_EQ(RemoteConfig::Current().Info().lastFetchStatus, LastFetchStatus::Success);
    // The fetched 45 is waiting for activation, so the default 5 is still what is read.
    EXPECT_EQ(RemoteConfig::Current().GetValue("interval_between_interstitial").LongValue(), 5);

    EXPECT_EQ(Activate(), true);
    const IRemoteConfig& config = RemoteConfig::Current();
    EXPECT_EQ(config.GetValue("interval_between_interstitial").LongValue(), 45);
    // A nested object is handed out as JSON text, which the reader has to parse again.
    EXPECT_EQ(nlohmann::json::parse(config.GetValue("admob_key").StringValue())["banner_id"], "b-1");
    EXPECT_TRUE(config.GetValue("use_collapsible_banner").BooleanValue());
    // Nothing new fetched: a second activation changes nothing.
    EXPECT_EQ(Activate(), false);
}

TEST_F(RemoteConfigTest, SaveFolderFileWinsAndNoFileServesNoValues) {
    // Neither folder holds a served file yet; the fetch still succeeds and brings an empty set of
    // values.
    EXPECT_EQ(Fetch(), FetchTaskEnd::Completed);
    EXPECT_EQ(RemoteConfig::Current().Info().lastFetchStatus, LastFetchStatus::Success);
    Activate();
    EXPECT_TRUE(RemoteConfig::Current().Keys().empty());

    // Both folders serve the same key with different text, so the value read names the file that
    // won.
    Serve("data", R"({"rate_order": "data"})");
    Serve("save", R"({"rate_order": "save"})");
    Fetch();
    Activate();
    EXPECT_EQ(RemoteConfig::Current().GetValue("rate_order").StringValue(), "save");
}

TEST_F(RemoteConfigTest, ScriptedFailuresTimeOutAndThrottling) {
    // The end of the task and the fetch status are separate: in the Pending row the task completes
    // although the status is still pending, so the end alone does not prove success. The reason is
    // compared only in rows whose status is Failure, so the one in the Pending row has no effect.
    const struct {
        FetchScript script;
        FetchTaskEnd end;
        LastFetchStatus status;
        FetchFailureReason reason;
    } cases[] = {
        {{0.1, FetchScript::Outcome::Failure, FetchFailureReason::Throttled}, FetchTaskEnd::Faulted,
         LastFetchStatus::Failure, FetchFailureReason::Throttled},
        {{0.1, FetchScript::Outcome::Failure, FetchFailureReason::Invalid}, FetchTaskEnd::Faulted,
         LastFetchStatus::Failure, FetchFailureReason::Invalid},
        {{0.1, FetchScript::Outcome::Pending}, FetchTaskEnd::Completed, LastFetchStatus::Pending,
         FetchFailureReason::Invalid},
        {{0.1, FetchScript::Outcome::Canceled}, FetchTaskEnd::Canceled, LastFetchStatus::Failure,
         FetchFailureReason::Error},
        // Slower than the 2000 ms time-out: fails at the time-out.
        {{5.0, FetchScript::Outcome::Success}, FetchTaskEnd::Faulted, LastFetchStatus::Failure,
         FetchFailureReason::Error},
    };
    for (const auto& c : cases) {
        remote().ScriptFetch(c.script);
        const double start = engine::Time::RealtimeExact();
        EXPECT_EQ(Fetch(), c.end);
        // The limit is the 2.0 s time-out plus 0.1 s for frames. It matters for the last row,
        // where the scripted 5.0 s must be cut short at 2.0 s.
        EXPECT_LT(engine::Time::RealtimeExact() - start, 2.1);
        EXPECT_EQ(RemoteConfig::Current().Info().lastFetchStatus, c.status);
        if (c.status == LastFetchStatus::Failure) {
            EXPECT_EQ(RemoteConfig::Current().Info().lastFetchFailureReason, c.reason);
        }
    }

    // A minimum interval throttles the fetch after a success.
    RemoteConfig::Current().SetConfigSettingsAsync({2000, 60000});
    std::optional<FetchTaskEnd> end;
    // This overload takes no cache age, so the minimum interval of 60000 ms applies; the Fetch
    // helper passes zero and would not be throttled. None of the cases above ended in Success, so
    // this first fetch goes through.
    RemoteConfig::Current().FetchAsync([&](FetchTaskEnd e) { end = e; });
    engine_.StepSeconds(1);
    EXPECT_EQ(RemoteConfig::Current().Info().lastFetchStatus, LastFetchStatus::Success);
    // Comes about one second after the success, well inside the 60 s interval, and is refused on
    // the next frame.
    RemoteConfig::Current().FetchAsync([&](FetchTaskEnd e) { end = e; });
    engine_.Step();
    EXPECT_EQ(end, FetchTaskEnd::Faulted);
    EXPECT_EQ(RemoteConfig::Current().Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_GT(RemoteConfig::Current().Info().throttledEndTime, std::chrono::system_clock::now());
}

TEST_F(RemoteConfigTest, NeverAnsweringFetchAndActivation) {
    remote().ScriptFetch({0.1, FetchScript::Outcome::NeverAnswers});
    EXPECT_EQ(Fetch(), std::nullopt);
    // A script serves one fetch only: the one before used it up, so this one completes normally.
    EXPECT_EQ(Fetch(), FetchTaskEnd::Completed);
    remote().SetActivationNeverAnswers();
    EXPECT_EQ(Activate(), std::nullopt);
}

TEST_F(RemoteConfigTest, MalformedServedFileFailsTheFetch) {
    Serve("data", "{ not json");
    EXPECT_EQ(Fetch(), FetchTaskEnd::Faulted);
    EXPECT_EQ(RemoteConfig::Current().Info().lastFetchFailureReason, FetchFailureReason::Error);
    // The fault is logged once, besides being reported through the end and the reason.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "is not JSON"), 1);
}

TEST_F(RemoteConfigTest, ActivatedValuesAreHeldByTheNextRun) {
    Serve("data", R"({"interval_between_interstitial": 45})");
    Fetch();
    Activate();

    // A second object on the same save folder plays the next run. It neither fetches nor
    // activates, so the 45 can only come from what the activation above kept on disk.
    SimulatedRemoteConfig nextRun;
    nextRun.SetSaveFolder(folder_ / "save");
    EXPECT_EQ(nextRun.GetValue("interval_between_interstitial").LongValue(), 45);
    EXPECT_EQ(nextRun.GetValue("interval_between_interstitial").Source(), ValueSource::RemoteValue);
}


// Turning a value back into text recurses once per level, so a deeply nested value must be refused
// when read, both from the served file and from the cache of activated values.
std::string DeeplyNested(const std::string& key) {
    // Gives valid JSON of about 400,000 characters, with as many closing as opening brackets, so
    // it is refused for its depth and not for its syntax.
    constexpr int kLevels = 200000;
    return "{\"" + key + "\": " + std::string(kLevels, '[') + std::string(kLevels, ']') + "}";
}

TEST_F(RemoteConfigTest, DeeplyNestedValuesAreRefusedNotPrinted) {
    Serve("data", DeeplyNested("interval_between_interstitial"));
    EXPECT_EQ(Fetch(), FetchTaskEnd::Faulted);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "nested deeper than"), 1);

    // Writes the cache file directly, since the refused fetch left nothing to activate.
    std::ofstream(folder_ / "save" / SimulatedRemoteConfig::ACTIVE_FILE) << DeeplyNested("interval_between_interstitial");
    SimulatedRemoteConfig nextRun;
    nextRun.SetSaveFolder(folder_ / "save");
    // A static source shows that the cached value was dropped whole and the key counts as unknown.
    EXPECT_EQ(nextRun.GetValue("interval_between_interstitial").Source(), ValueSource::StaticValue);
    // The count runs over the whole test: one error from the fetch and one from the cache.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "nested deeper than"), 2);
}

// The cache of activated values is never opened in place: a pipe planted at its name would hold
// the activation until someone read it, and a link would carry the values to another file. Either
// is left as it is, the values stay active for this run and the fault is logged.
TEST_F(RemoteConfigTest, ACacheNameThatIsNotAFileIsLeftAlone) {
    const std::filesystem::path cache = folder_ / "save" / SimulatedRemoteConfig::ACTIVE_FILE;
    const std::filesystem::path elsewhere = folder_ / "elsewhere.json";
    struct Case {
        const char* what;
        bool pipe;
    };
    for (const Case c : {Case{"pipe", true}, Case{"link", false}}) {
        SCOPED_TRACE(c.what);
        // Both cases log the same error, so the captured lines are cleared to let each pass expect
        // exactly one.
        engine::Log::ClearCaptured();
        // Does nothing on the first pass; on the second it takes away the pipe left by the first,
        // so that the link can be created.
        std::filesystem::remove(cache);
        std::ofstream(elsewhere) << "kept";
        if (c.pipe) {
            ASSERT_EQ(mkfifo(cache.c_str(), 0600), 0);
        } else {
            std::filesystem::create_symlink(elsewhere, cache);
        }
        // A reader on the pipe, so that a plain open for writing would go through instead of hanging.
        const int reader = c.pipe ? ::open(cache.c_str(), O_RDONLY | O_NONBLOCK) : -1;
        Serve("data", R"({"interval_between_interstitial": 45})");
        Fetch();
        // The second pass serves the same 45 and still expects true: a new fetch counts as
        // something to activate even when its values are equal.
        EXPECT_EQ(Activate(), true);
        EXPECT_EQ(RemoteConfig::Current().GetValue("interval_between_interstitial").LongValue(), 45);
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "Cannot keep the activated values"), 1);
        if (c.pipe) {
            char byte = 0;
            // The read gives 0 when no writer has the pipe open and -1 when one has but nothing
            // was written. A result of 1 would mean that a byte had arrived.
            EXPECT_LE(::read(reader, &byte, 1), 0) << "the values were written into the pipe";
            ::close(reader);
            // symlink_status looks at the name itself and does not follow links.
            EXPECT_EQ(std::filesystem::symlink_status(cache).type(), std::filesystem::file_type::fifo);
        } else {
            EXPECT_TRUE(std::filesystem::is_symlink(cache));
            std::ifstream in(elsewhere);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
        }
    }
}

}  // namespace
}  // namespace platform
