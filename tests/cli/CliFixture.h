// A scratch folder and an in-process orvane-cli for command-line tests.
#pragma once

#include "cli/Cli.h"
#include "platform/FileIO.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <unistd.h>

class CliFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("orvane-" + std::string(info->test_suite_name()) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    int Run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        return cli::Run(args, out, err);
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    void Write(const std::string& name, const std::string& text) {
        WriteFileAtomically(Path(name), std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    void WriteBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        WriteFileAtomically(Path(name), bytes);
    }

    std::filesystem::path dir;
    std::ostringstream out, err;
};
