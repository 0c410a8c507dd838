# Railring: the two commands that matter are `make play` and `make test`.

# Every Debian package the build, the tests and the game need, in one place.
DEB_PACKAGES := build-essential cmake ninja-build pkg-config git \
	libsdl2-dev libgles-dev libegl-dev libglm-dev nlohmann-json3-dev \
	libsqlite3-dev libstb-dev libfmt-dev libcli11-dev \
	libgtest-dev libgmock-dev libbenchmark-dev clang-format \
	fonts-dejavu-core xvfb xdotool

# CI builds with warnings as errors.
ifeq ($(CI),true)
PRESET := ci
ASAN_PRESET := ci-asan
else
PRESET := default
ASAN_PRESET := asan
endif

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS ?= $(shell nproc)

.PHONY: deps build build-game build-asan test test-plain test-asan play bench format format-check clean levels regression-log

deps:
	@missing=""; for p in $(DEB_PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  $(SUDO) apt-get update -q && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -q --no-install-recommends $$missing; \
	else echo "all packages present"; fi

build: deps
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) -j $(JOBS)

# Only the game itself, for playing: no tests, benchmarks or tools.
build-game: deps
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) --target railring -j $(JOBS)

build-asan: deps
	cmake --preset $(ASAN_PRESET)
	cmake --build --preset $(ASAN_PRESET) -j $(JOBS)

test-plain: build
	ctest --preset $(PRESET) -j $(JOBS)

test-asan: build-asan
	ctest --preset $(ASAN_PRESET) -j $(JOBS)

# The style check first, then the whole suite twice: a plain build, then one under the
# sanitizers.
test: format-check
	$(MAKE) test-plain
	$(MAKE) test-asan

play: build-game
	./build/$(PRESET)/railring $(ARGS)

bench: build
	for b in build/$(PRESET)/bench/bench_*; do $$b; done

# The shipped level assets and assets/levels.json, made anew from tools/levelgen/shipped_levels.json.
levels: deps
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) --target levelgen -j $(JOBS)
	./build/$(PRESET)/levelgen ship tools/levelgen/shipped_levels.json assets

# The expected log of the regression test, written anew from a seeded run of the first level.
regression-log: deps
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) --target test_e2e -j $(JOBS)
	RAILRING_REGENERATE_LOG=1 ./build/$(PRESET)/tests/test_e2e --gtest_filter='RegressionLogTest.*'

SOURCES_TO_FORMAT = find src tests bench tools \( -name '*.h' -o -name '*.cpp' \) -print0

format:
	$(SOURCES_TO_FORMAT) | xargs -0 clang-format -i

# Fails on any file that differs from the repository's .clang-format style.
format-check: deps
	$(SOURCES_TO_FORMAT) | xargs -0 clang-format --dry-run -Werror

clean:
	rm -rf build
