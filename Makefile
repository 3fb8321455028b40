# Two commands do everything on a fresh Debian 12 machine:
#   make run    install what is missing, build, start Zembrio
#   make test   install what is missing, build, run every test
# SANITIZE=1 builds everything with AddressSanitizer and UBSan in build-asan/.
# TSAN=1 builds everything with ThreadSanitizer in build-tsan/.
# The sanitized trees leave out the benchmarks, which no test runs.
# LABELS=<regex> runs only the tests whose CTest labels match it.

ifeq ($(SANITIZE),1)
BUILD ?= build-asan
CMAKE_FLAGS += -DZEMBRIO_SANITIZE=ON -DZEMBRIO_BENCH=OFF
else ifeq ($(TSAN),1)
BUILD ?= build-tsan
CMAKE_FLAGS += -DZEMBRIO_TSAN=ON -DZEMBRIO_BENCH=OFF
else
BUILD ?= build
endif
JOBS ?= $(shell nproc)

.PHONY: all setup configure build run test clean

all: build

setup:
	@scripts/setup

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

configure: setup $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/Zembrio/bin/Zembrio

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) $(if $(LABELS),-L '$(LABELS)')

clean:
	rm -rf $(BUILD)
